#pragma once
// Pictures of the windows under test, for a look by eye: saved only when the
// environment variable TORLENA_SCREENSHOTS names a folder (created if need be), as
// <folder>/<name>.png. Otherwise nothing is written, so a test run leaves no file
// behind and parallel runs cannot overwrite each other's pictures.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace torlena::testing {

// False only when a picture was asked for and could not be saved.
inline bool saveScreenshot(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORLENA_SCREENSHOTS");
    if (folder.isEmpty())
        return true;
    return QDir().mkpath(folder) && picture.save(QDir(folder).filePath(name + ".png"));
}

inline bool saveScreenshot(const QPixmap& picture, const QString& name)
{
    return saveScreenshot(picture.toImage(), name);
}

} // namespace torlena::testing
