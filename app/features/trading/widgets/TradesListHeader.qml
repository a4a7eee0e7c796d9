import QtQuick
import Orvantis

// The band over the desktop rows naming their columns, each label placed by TradeRowColumns as the
// rows place their columns; where a narrow row stacks two columns, their labels stack too.
Rectangle {
    id: root

    readonly property TradeRowColumns columns: TradeRowColumns {
        width: root.width
    }

    objectName: "tradesListHeader"
    implicitWidth: 1000
    implicitHeight: 40
    color: Qt.alpha(Theme.colorScheme.primary, 0.1)

    component Label: Text {
        font: Theme.textTheme.bodySmall.withSize(10).withWeight(Font.Light).font
        color: Qt.alpha(Theme.colorScheme.onSurface, 0.6)
        elide: Text.ElideRight
    }

    Grid {
        anchors.verticalCenter: parent.verticalCenter
        x: root.columns.figuresX
        columns: root.columns.stacksFigures ? 1 : 2
        columnSpacing: root.columns.gap
        Label { objectName: "pointsLabel"; width: root.columns.pointsWidth; text: "Trade Points" }
        Label { objectName: "priceLabel"; width: root.columns.priceWidth; text: "Premium" }
    }
    Grid {
        anchors.verticalCenter: parent.verticalCenter
        x: root.columns.namesX
        columns: root.columns.stacksNames ? 1 : 2
        columnSpacing: root.columns.gap
        Label { objectName: "strategyLabel"; width: root.columns.nameWidth; text: "Strategy" }
        Label { objectName: "underlyingLabel"; width: root.columns.tickerColumnWidth; text: "Underlying, $" }
    }
    Label {
        objectName: "strikesLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: root.columns.strikesX
        width: root.columns.strikesWidth
        text: "Strikes"
    }
    Label {
        objectName: "expirationLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: root.columns.expirationX
        width: root.columns.expirationWidth
        text: "Expiration"
    }
    IconGlyph {
        anchors.right: parent.right
        anchors.rightMargin: root.columns.chevronMargin
        anchors.verticalCenter: parent.verticalCenter
        glyph: "\uf054"
        size: 12
        color: Qt.alpha(Theme.colorScheme.onSurface, 0.6)
    }
}
