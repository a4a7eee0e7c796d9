import QtQuick
import Orvantis

// The series names of a line chart in a row that scrolls sideways: a dot in the series' palette colour
// and the formatted name; hidden series at opacity 0.2. Tapping an entry toggles its series.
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

            Item {
                id: entry
                required property var modelData

                objectName: "label_" + modelData.name
                implicitWidth: content.implicitWidth + 10
                implicitHeight: content.implicitHeight + 10
                opacity: modelData.hidden ? 0.2 : 1
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.text
                Accessible.checked: !modelData.hidden

                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: 5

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

    // Entries are named "label_" and their series.
    MouseArea {
        width: row.width
        height: row.height
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => {
            const entry = row.childAt(mouse.x, mouse.y)
            if (entry && entry.objectName.startsWith("label_"))
                root.toggle(entry.objectName.substring(6))
        }
    }
}
