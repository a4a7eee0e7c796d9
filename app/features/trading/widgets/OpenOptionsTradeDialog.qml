import QtQuick
import QtQuick.Layouts
import Orvantis

// "Open <ticker> Trade": the strategy, the legs, how many contracts the user opened and what they came
// to; "Record in trade log" adds that opening to the trade log. It never claims that it opened a trade.
AppDialog {
    id: root

    // The Trade shown.
    property var trade

    readonly property OpenOptionsTradeCubit cubit: OpenOptionsTradeCubit {}
    readonly property var dialogState: cubit.state

    title: dialogState.title
    titleGlyph: "\uf067"
    preferredWidth: 460

    onAboutToShow: cubit.open(trade)

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing.sm

        Text {
            objectName: "openTradeSubtitle"
            Layout.fillWidth: true
            text: root.dialogState.subtitle
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.tints.mutedText
        }

        TradeStrikesWidget {
            Layout.fillWidth: true
            trade: root.trade
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.sm

            Text {
                Layout.fillWidth: true
                text: "Contracts"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.colorScheme.onSurface
            }
            IconButton {
                objectName: "fewerContracts"
                text: "Fewer contracts"
                glyph: "\uf068"
                glyphSize: 12
                enabled: root.dialogState.contracts > 1 && !root.dialogState.isRecorded
                onClicked: root.cubit.setContracts(root.dialogState.contracts - 1)
            }
            Text {
                objectName: "contracts"
                Layout.minimumWidth: 28
                horizontalAlignment: Text.AlignHCenter
                text: root.dialogState.contracts
                font: Theme.textTheme.bodyLarge.withWeight(Font.Bold).font
                color: Theme.colorScheme.onSurface
            }
            IconButton {
                objectName: "moreContracts"
                text: "More contracts"
                glyph: "\uf067"
                glyphSize: 12
                enabled: !root.dialogState.isRecorded
                onClicked: root.cubit.setContracts(root.dialogState.contracts + 1)
            }
        }

        Figure {
            title: "Premium"
            value: root.dialogState.premiumText
        }
        Figure {
            objectName: "openTradeTotal"
            title: root.dialogState.totalTitle
            value: root.dialogState.totalText
        }

        Text {
            objectName: "openTradeMessage"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.dialogState.isRecorded || root.dialogState.isError ? root.dialogState.message : ""
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: root.dialogState.isError ? Theme.tints.errorText : Theme.tints.gain
        }
    }

    actions: [
        DialogTextButton {
            title: "Close"
            onClicked: root.close()
        },
        DialogTextButton {
            objectName: "recordOpening"
            title: "Record in trade log"
            emphasised: true
            enabled: !root.dialogState.isRecording && !root.dialogState.isRecorded
            onClicked: root.cubit.record()
        }
    ]

    Component.onDestruction: cubit.close()

    component Figure: RowLayout {
        id: figure
        property string title
        property string value
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: figure.title
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }
        Text {
            text: figure.value
            font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
            color: Theme.colorScheme.onSurface
        }
    }
}
