import QtQuick
import QtQuick.Layouts
import Orvantis

// The band over the desktop rows naming their columns, lined up with TradeCellDesktopRow.
Rectangle {
    objectName: "tradesListHeader"
    implicitWidth: 1000
    implicitHeight: 40
    color: Theme.colorScheme.surface

    component Label: Text {
        font: Theme.textTheme.bodySmall.withSize(10).withWeight(Font.Light).font
        color: Qt.alpha(Theme.colorScheme.onSurface, 0.6)
        elide: Text.ElideRight
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        Label { Layout.leftMargin: 83; Layout.preferredWidth: 70; text: "Trade Points" }
        Label { Layout.preferredWidth: 70; text: "Premium" }
        Label { Layout.preferredWidth: 140; text: "Strategy" }
        Label { Layout.preferredWidth: 120; text: "Underlying, $" }
        Label { Layout.preferredWidth: 300; text: "Strikes" }
        Label { Layout.preferredWidth: 80; Layout.rightMargin: 20; text: "Expiration" }
        Item { Layout.fillWidth: true }
        IconGlyph {
            Layout.rightMargin: Theme.spacing.md
            glyph: "\uf054"
            size: 12
            color: Qt.alpha(Theme.colorScheme.onSurface, 0.6)
        }
    }
}
