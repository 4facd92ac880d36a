#pragma once
// For the floors of bench/compare-startup: ends the program as soon as its first window has been
// painted, without a teardown, as `tendra` does with TENDRA_QUIT_AFTER_FIRST_PAINT=1.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <cstdlib>

class EndAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
};
