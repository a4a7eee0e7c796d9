pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// A list placeholder: rows of a round picture, a title and a subtitle bar, and a trailing bar.
Item {
    id: root

    property int rows: 5
    property real rowHeight: 60

    implicitWidth: 400
    implicitHeight: rows * rowHeight

    SkeletonAnimation {
        objectName: "shimmer"
        anchors.fill: parent

        Column {
            anchors.fill: parent

            Repeater {
                model: root.rows

                RowLayout {
                    width: root.width
                    height: root.rowHeight
                    spacing: 12

                    SkeletonBox {
                        Layout.leftMargin: 16
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: 20
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 4

                        SkeletonBox {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 16
                        }
                        SkeletonBox {
                            Layout.preferredWidth: 150
                            Layout.preferredHeight: 12
                        }
                    }
                    SkeletonBox {
                        Layout.rightMargin: 16
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 20
                    }
                }
            }
        }
    }
}
