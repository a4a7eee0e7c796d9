import QtQuick
import Orvantis

// Moves the window while the pointer drags it; a double click maximises or restores it.
MouseArea {
    objectName: "windowDragArea"
    onPressed: WindowFrame.startDrag()
    onDoubleClicked: WindowFrame.toggleMaximize()
}
