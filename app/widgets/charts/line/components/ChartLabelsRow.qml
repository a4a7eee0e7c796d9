pragma ComponentBehavior: Bound
import QtQuick
import Orvantis

// The series names of a line chart in a row that scrolls sideways: a dot in the series' palette colour
// and the formatted name; hidden series at opacity 0.2. Tapping an entry (or Space, Enter) toggles its
// series.
Flickable {
    id: root

    property list<string> labels
    // The full palette (a series keeps the colour of its position).
    property var colors: []
    property list<string> hiddenLabels

    signal toggle(string name)

    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth
    contentHeight: row.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row

        Repeater {
            model: ChartLabelsRowData.entries(root.labels, root.colors, root.hiddenLabels)

            ButtonBase {
                id: entry
                required property var modelData

                objectName: "label_" + modelData.name
                text: modelData.text
                padding: 5
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: !modelData.hidden
                onClicked: root.toggle(modelData.name)

                background: Rectangle {
                    radius: 4
                    color: entry.down ? Theme.tints.pressedOverlay : entry.hovered ? Theme.tints.hoverOverlay : "transparent"

                    FocusRing {
                        visible: entry.visualFocus
                        controlRadius: parent.radius
                    }
                }

                contentItem: Row {
                    objectName: "labelContent"
                    spacing: 5
                    opacity: entry.modelData.hidden ? 0.2 : 1

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: entry.modelData.color
                    }
                    Text {
                        objectName: "labelText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.text
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.colorScheme.onSurface
                    }
                }
            }
        }
    }
}
