import QtQuick
import Orvantis

// A small indeterminate progress spinner: an open ring that turns.
Item {
    id: root
    property color color: Theme.tints.spinner
    property real strokeWidth: 2
    implicitWidth: 24
    implicitHeight: 24

    SpinnerRing {
        anchors.fill: parent
        color: root.color
        strokeWidth: root.strokeWidth

        // Turned with the window's frames (the UI thread's animation clock). A render-thread animator
        // draws as fast as the swap allows where the swap does not wait for the display (software
        // OpenGL): the whole window anew without pause, taking the processor from the app's own work
        // and making every change on the UI thread wait for the frame under way.
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
