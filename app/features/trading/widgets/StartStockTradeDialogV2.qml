import QtQuick
import QtQuick.Layouts
import Orvantis

// "Add Stock Trade": records one stock buy or sell in the trade log through a TradingCubit of its own.
// The commission field edits the caller's TextController (set to "0" when it is empty), so its value
// stays with the caller. After a record the dialog closes and reports `created`; a failure keeps it open
// with everything entered. Notices go out through `notice` (text, "error" or "success"); a ticker,
// quantity, price or commission that no real order can have is refused under its field, and nothing is
// sent.
AppDialog {
    id: root

    property TextController commissionController
    property string ticker
    property real price

    signal created
    signal notice(string text, string tone)

    readonly property TradingCubit trading: TradingCubit {}
    readonly property StockTradeDialogCubit form: StockTradeDialogCubit {}
    readonly property bool loading: trading.state.isLoading

    function readFigures() {
        form.updateFigures(quantityField.text, priceField.text, commissionField.text)
    }

    objectName: "stockTradeDialog"
    title: "Add Stock Trade"
    preferredWidth: 460

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing.md

        FormTextField {
            id: tickerField
            objectName: "tickerField"
            Layout.fillWidth: true
            label: "Ticker*"
            placeholderText: "e.g., AAPL"
            inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            errorText: root.form.state.tickerProblem
            onEdited: root.form.tickerEdited()
        }

        RowLayout {
            spacing: Theme.spacing.sm
            ChoiceChip {
                objectName: "buyChoice"
                title: "Buy"
                selected: root.form.state.selectedAction === "buy"
                onClicked: root.form.updateAction("buy")
            }
            ChoiceChip {
                objectName: "sellChoice"
                title: "Sell"
                selected: root.form.state.selectedAction === "sell"
                onClicked: root.form.updateAction("sell")
            }
        }

        FormTextField {
            id: quantityField
            objectName: "quantityField"
            Layout.fillWidth: true
            label: "Quantity*"
            placeholderText: "Number of shares"
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            errorText: root.form.state.quantityProblem
            onEdited: root.readFigures()
        }

        FormTextField {
            id: priceField
            objectName: "priceField"
            Layout.fillWidth: true
            label: "Price per Share*"
            placeholderText: "Price per share"
            prefix: "$"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            errorText: root.form.state.priceProblem
            onEdited: (typed) => {
                text = AmountInput.filter(typed)
                root.readFigures()
            }
        }

        FormTextField {
            id: commissionField
            objectName: "commissionField"
            Layout.fillWidth: true
            label: "Commission"
            placeholderText: "Total commission"
            prefix: "$"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            errorText: root.form.state.commissionProblem
            onEdited: (typed) => {
                text = AmountInput.filter(typed)
                if (root.commissionController)
                    root.commissionController.text = text
                root.readFigures()
            }
        }

        DateField {
            objectName: "executionDate"
            Layout.fillWidth: true
            label: "Execution Date"
            day: root.form.state.dateText
            firstDay: root.form.firstDay
            lastDay: root.form.lastDay
            onPicked: (day) => root.form.updateDate(day)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.xs
            Text {
                text: "Notes (Optional)"
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
            AppTextArea {
                id: notesField
                objectName: "notesField"
                Layout.fillWidth: true
                placeholderText: "Add any notes about this trade"
            }
        }

        Rectangle {
            objectName: "tradeSummary"
            Layout.fillWidth: true
            visible: root.form.state.showsSummary
            implicitHeight: summary.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Qt.alpha(Theme.colorScheme.primary, 0.08)
            border.width: 1
            border.color: Qt.alpha(Theme.colorScheme.primary, 0.3)

            GridLayout {
                id: summary
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                columns: 2
                rowSpacing: Theme.spacing.xs

                Text {
                    Layout.columnSpan: 2
                    text: "Trade Summary"
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }
                Text {
                    Layout.fillWidth: true
                    text: "Total Value:"
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.colorScheme.onSurface
                }
                Text {
                    objectName: "summaryTotal"
                    text: root.form.state.totalValueText
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: root.form.state.isBuy ? Theme.tints.loss : Theme.tints.gain
                }
                Text {
                    Layout.fillWidth: true
                    visible: root.form.state.commissionText !== ""
                    text: "Commission:"
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.colorScheme.onSurface
                }
                Text {
                    objectName: "summaryCommission"
                    visible: root.form.state.commissionText !== ""
                    text: root.form.state.commissionText
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.tints.caution
                }
                Rectangle {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.tints.divider
                }
                Text {
                    Layout.fillWidth: true
                    text: "Net Value:"
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }
                Text {
                    objectName: "summaryNet"
                    text: root.form.state.netValueText
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).withSize(16).font
                    color: Theme.colorScheme.onSurface
                }
            }
        }
    }

    actions: [
        DialogTextButton {
            objectName: "cancelButton"
            title: "Cancel"
            enabled: !root.loading
            onClicked: root.close()
        },
        DialogTextButton {
            objectName: "addTradeButton"
            title: root.loading ? "" : "Add Trade"
            text: "Add Trade"
            emphasised: true
            enabled: !root.loading
            onClicked: root.form.addTrade(root.trading, tickerField.text, notesField.text)

            CircularSpinner {
                anchors.centerIn: parent
                width: 16
                height: 16
                visible: root.loading
            }
        }
    ]

    Connections {
        target: root.trading
        function onStateChanged() {
            const state = root.trading.state
            if (state.isEntryCreated) {
                root.close()
                root.created()
                root.notice("Trade log entry created successfully", "success")
            } else if (state.isError) {
                root.notice("Error: " + state.message, "error")
            }
        }
    }

    Connections {
        target: root.form
        function onRefused(message) { root.notice(message, "error") }
    }

    Component.onCompleted: {
        tickerField.text = ticker
        priceField.text = AmountInput.initialText(price)
        if (commissionController && commissionController.text === "")
            commissionController.text = "0"
        commissionField.text = commissionController ? commissionController.text : "0"
        readFigures()
    }
    Component.onDestruction: {
        trading.close()
        form.close()
    }
}
