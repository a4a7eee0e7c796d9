import QtQuick
import Orvantis

// The updater's banner at the foot of the side drawer (not built yet: it takes no room).
Item {
    objectName: "updaterWidget"
    property bool isExpanded: true
    implicitHeight: 0
}
