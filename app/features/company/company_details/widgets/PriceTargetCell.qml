import QtQuick
import QtQuick.Layouts
import Orvantis

// One analyst's price target, a rounded row 80 high: the rising icon, then the analyst and firm, the
// target with its date and the price on that date, each line 13 in the on-primary colour. The three
// lines are rich text made by the Growth tab's holder.
Rectangle {
    id: root

    property string analystLine
    property string targetLine
    property string priceLine

    implicitHeight: 80
    radius: 16
    color: Theme.tints.cardFill

    component Line: Text {
        Layout.fillWidth: true
        textFormat: Text.RichText
        elide: Text.ElideRight
        font: Theme.textTheme.bodySmall.withSize(13).font
        color: Theme.colorScheme.onPrimary
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 16

        Image {
            objectName: "priceTargetIcon"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            source: AppAssets.url("assets/icons/green_up.png")
            fillMode: Image.PreserveAspectFit
        }

        ColumnLayout {
            objectName: "priceTargetLines"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 6

            Line {
                objectName: "analystInfoSection"
                text: root.analystLine
            }
            Line {
                objectName: "priceTargetInfoSection"
                text: root.targetLine
            }
            Line {
                objectName: "priceOnDateSection"
                text: root.priceLine
            }
        }
    }
}
