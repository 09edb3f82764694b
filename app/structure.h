#pragma once
// The three structures the program designs. Every window, sheet, drawing and export
// that differs among them is told which one with this value.
namespace torlena {

enum class Structure { Chute, InclinedDrop, VerticalDrop };

} // namespace torlena
