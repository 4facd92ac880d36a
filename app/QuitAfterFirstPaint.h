#pragma once
// A hidden switch for timing the start-up from outside (bench/compare-startup): with
// TENDRA_QUIT_AFTER_FIRST_PAINT=1 in the environment the program ends as soon as its first window
// has been painted, and prints that window's size ("first paint: WIDTHxHEIGHT") and the
// identifiers of the form controls it shows ("controls: ID,ID,...") on standard error. Without it
// nothing changes.
#include "app/QtChild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string_view>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
            // The rest of the frame is painted and sent to the display within this same pass;
            // the exit is queued behind it. It skips the teardown: the start-up is what is timed.
            m_painted = true;
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            std::fprintf(stderr, "first paint: %dx%d\ncontrols: ", window->width(), window->height());
            const char* separator = "";
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                bool numbered = false;
                const int id = child->objectName().toInt(&numbered);
                if (numbered && child->isVisible()) {
                    std::fprintf(stderr, "%s%d", separator, id);
                    separator = ",";
                }
            }
            std::fprintf(stderr, "\n");
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
};

// Installs the switch when the environment asks for it; run as the application starts.
inline void QuitAfterFirstPaintWhenAsked()
{
    const char* value = std::getenv("TENDRA_QUIT_AFTER_FIRST_PAINT");
    if (value && std::string_view(value) == "1")
        QCoreApplication::instance()->installEventFilter(QtChild<QuitAfterFirstPaint>(QCoreApplication::instance()));
}
