#pragma once
// The Qt painter of the core's drawings (section/Drawing.h): each primitive drawn with QPainter,
// and the text measure the core lays labels out with, in a widget's font. Nothing is decided
// here: positions, sizes, colours and labels all come with the drawing.
#include "section/Drawing.h"

#include <QColor>
#include <QFont>

#include <cstddef>
#include <limits>

class QPainter;

QColor QColourOf(section::Role role);

// The pixel size of a font on screen: the text size a drawing is laid out with.
double TextSizeOf(const QFont& font);

// Measures texts in `font` at a pixel size, remembering each measure.
section::MeasureText MeasureIn(const QFont& font);

// A canvas of `width` x `height` logical units measured in `font`.
section::Canvas CanvasFor(double width, double height, const QFont& font);

// Draws items [first, last) of `drawing` with `painter`'s transform, in `font` at each text's size.
void PaintDrawing(QPainter& painter, const section::Drawing& drawing, const QFont& font, std::size_t first = 0,
                  std::size_t last = std::numeric_limits<std::size_t>::max());
