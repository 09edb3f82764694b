#pragma once
// Plain geometry values in world metres (x the station or abscissa, y the elevation or
// the plan's ordinate): what the basin appurtenances, the drawings and the CAD export
// all speak in.

namespace torlena {

struct WorldPoint {
    double x = 0;
    double y = 0;
};
inline bool operator==(const WorldPoint& a, const WorldPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const WorldPoint& a, const WorldPoint& b) { return !(a == b); }

struct WorldSegment {
    WorldPoint from;
    WorldPoint to;
};

} // namespace torlena
