#pragma once
// Icon 128: a precast beam section with its strands, drawn at start.
#include <QIcon>
#include <QPixmap>

QIcon TendraIcon();
// The icon drawn at `size` x `size` pixels (also rendered into the installed icon files).
QPixmap DrawBeamSection(int size);
