import QtQuick
import QtQuick.Layouts
import Orvantis

// The zoom-out and zoom-in buttons of a grammar line chart, at the trailing edge. Always enabled.
Item {
    id: root

    signal zoomIn
    signal zoomOut

    implicitHeight: buttons.implicitHeight
    implicitWidth: buttons.implicitWidth + buttons.anchors.rightMargin

    RowLayout {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        IconButton {
            objectName: "zoomOut"
            text: qsTr("Zoom out")
            glyph: "\uf010"
            glyphSize: 16
            implicitWidth: 30
            implicitHeight: 30
            onClicked: root.zoomOut()
        }
        IconButton {
            objectName: "zoomIn"
            text: qsTr("Zoom in")
            glyph: "\uf00e"
            glyphSize: 16
            implicitWidth: 30
            implicitHeight: 30
            onClicked: root.zoomIn()
        }
    }
}
