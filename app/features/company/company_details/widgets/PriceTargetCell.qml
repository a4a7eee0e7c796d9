import QtQuick
import QtQuick.Layouts
import Orvantis

// One analyst's price target: the rising icon, then the analyst and firm, the target with its date and
// the price on that date. The three lines are rich text made by the Growth tab's holder.
Rectangle {
    id: root

    property string analystLine
    property string targetLine
    property string priceLine

    implicitHeight: 80
    radius: Theme.radii.md
    color: Theme.tints.cardFill

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing.md
        spacing: Theme.spacing.md

        Image {
            objectName: "priceTargetIcon"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            source: AppAssets.url("assets/icons/green_up.png")
            fillMode: Image.PreserveAspectFit
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spacing.xxs

            Text {
                objectName: "analystInfoSection"
                Layout.fillWidth: true
                textFormat: Text.RichText
                elide: Text.ElideRight
                text: root.analystLine
                font: Theme.textTheme.bodySmall.font
                color: Theme.textTheme.bodySmall.color
            }
            Text {
                objectName: "priceTargetInfoSection"
                Layout.fillWidth: true
                textFormat: Text.RichText
                elide: Text.ElideRight
                text: root.targetLine
                font: Theme.textTheme.bodySmall.font
                color: Theme.textTheme.bodySmall.color
            }
            Text {
                objectName: "priceOnDateSection"
                Layout.fillWidth: true
                textFormat: Text.RichText
                elide: Text.ElideRight
                text: root.priceLine
                font: Theme.textTheme.bodySmall.font
                color: Theme.textTheme.bodySmall.color
            }
        }
    }
}
