#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWindow;

// Lets a window take one exposure per geometry in a turn of the event loop. Qt Quick draws the whole
// window, synchronously, for every exposure, while the UI thread waits; a change of geometry that both
// shrinks and grows the window (the sign-in pages' size and the shell's, each way) brings two at once:
// one Qt makes itself for the shrinking (the X server sends none) and the server's own for the grown
// part. The second draws again what the first has just drawn, so it goes no further.
class RepeatedExposures : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the window, which owns it.
    explicit RepeatedExposures(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> m_window;
    // The geometry of the exposure let through in this turn; invalid when none was.
    QRect m_exposedAt;
};
