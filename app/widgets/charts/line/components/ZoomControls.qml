import QtQuick
import Orvantis

// The zoom-out and zoom-in buttons of a grammar line chart, at the trailing edge. Always enabled.
Item {
    id: root

    signal zoomIn
    signal zoomOut

    implicitHeight: 30
    implicitWidth: buttons.implicitWidth

    component ZoomButton: Item {
        id: button
        property string glyph
        property string name
        signal clicked

        objectName: name
        width: 30
        height: 30
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: name
        Accessible.onPressAction: clicked()
        Keys.onSpacePressed: clicked()
        Keys.onReturnPressed: clicked()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.colorScheme.onSurface
            opacity: hover.hovered || button.activeFocus ? 0.12 : 0
        }
        IconGlyph {
            anchors.centerIn: parent
            glyph: button.glyph
            size: 16
        }
        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: button.clicked()
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter

        ZoomButton {
            name: "zoomOut"
            glyph: "\uf010"
            onClicked: root.zoomOut()
        }
        ZoomButton {
            name: "zoomIn"
            glyph: "\uf00e"
            onClicked: root.zoomIn()
        }
    }
}
