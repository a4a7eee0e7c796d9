import QtQuick
import QtQuick.Layouts
import Orvantis

// "Close <ticker> Trade": the position, the exit price (per share; the net price of a spread), the
// commission, reason, exit date and notes, the estimated profit and loss while the price is above 0, and
// the close through the app-wide TradingCubit. Success closes the dialog and reports `tradeClosed`; an
// error keeps it open with the user's values. An exit price or commission beyond a real order's is
// refused under its field as it is typed, and nothing is sent. Notices go out through `notice` (text, tone).
AppDialog {
    id: root

    // The Trade value to close.
    property var trade
    property TradingCubit trading: AppScope.holders ? AppScope.holders.tradingCubit : null

    signal tradeClosed(var closedTrade)
    signal notice(string text, string tone)

    readonly property CloseOptionsTradeCubit cubit: CloseOptionsTradeCubit {}
    readonly property var form: cubit.state
    readonly property bool loading: form.isLoading

    component Line: RowLayout {
        id: line
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueColor: valueText.color
        property alias valueName: valueText.objectName
        property bool strong: false
        Layout.fillWidth: true
        Text {
            id: labelText
            Layout.fillWidth: true
            font: Theme.textTheme.bodyMedium.font
            color: Theme.tints.mutedText
        }
        Text {
            id: valueText
            font: line.strong ? Theme.textTheme.bodyMedium.withWeight(Font.Bold).font : Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }
    }

    objectName: "closeTradeDialog"
    title: cubit.title
    preferredWidth: 480

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing.md

        Text {
            objectName: "strategyDescription"
            text: root.cubit.strategyDescription
            font: Theme.textTheme.bodySmall.font
            color: Theme.tints.mutedText
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: position.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Theme.tints.sunkenFill

            ColumnLayout {
                id: position
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                spacing: Theme.spacing.xs
                Text {
                    text: "Current Position"
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }
                Line {
                    label: "Entry Price:"
                    value: root.cubit.entryPriceText
                    valueName: "entryPrice"
                }
                Line {
                    label: "Entry Date:"
                    value: root.cubit.entryDay
                    valueName: "entryDate"
                }
                Line {
                    visible: root.cubit.daysInTradeText !== ""
                    label: "Days in Trade:"
                    value: root.cubit.daysInTradeText
                    valueName: "daysInTrade"
                }
            }
        }

        FormTextField {
            id: exitPriceField
            objectName: "exitPriceField"
            Layout.fillWidth: true
            label: "Exit Price*"
            placeholderText: "Price per contract"
            prefix: "$"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            errorText: root.form.exitPriceProblem
            onEdited: (typed) => {
                text = AmountInput.filter(typed)
                root.cubit.updateExitPrice(text)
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
            errorText: root.form.commissionProblem
            onEdited: (typed) => {
                text = AmountInput.filter(typed)
                root.cubit.updateCommission(text)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.xs
            Text {
                text: "Close Reason"
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
            AppComboBox {
                objectName: "closeReason"
                Layout.fillWidth: true
                model: root.cubit.reasonTexts
                currentIndex: root.form.reasonIndex
                onActivated: (index) => root.cubit.updateCloseReason(index)
            }
        }

        DateField {
            objectName: "exitDate"
            Layout.fillWidth: true
            label: "Exit Date"
            day: root.form.exitDay
            firstDay: root.cubit.firstExitDay
            lastDay: root.cubit.lastExitDay
            onPicked: (day) => root.cubit.updateExitDate(day)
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
                objectName: "notesField"
                Layout.fillWidth: true
                placeholderText: "Add any notes about this trade closure"
                onTextChanged: root.cubit.updateNotes(text)
            }
        }

        Rectangle {
            id: pnlBox
            objectName: "pnlSummary"
            readonly property color tone: root.form.isGain ? Theme.tints.gain : Theme.tints.loss
            Layout.fillWidth: true
            visible: root.form.showsEstimate
            implicitHeight: estimate.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Qt.alpha(tone, 0.1)
            border.width: 1
            border.color: Qt.alpha(tone, 0.4)

            ColumnLayout {
                id: estimate
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                spacing: Theme.spacing.xs
                Text {
                    text: "Estimated P&L"
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }
                Line {
                    label: "Gross P&L:"
                    value: root.form.grossText
                    valueColor: pnlBox.tone
                    valueName: "grossPnl"
                }
                Line {
                    label: "Total Commission:"
                    value: root.form.totalCommissionText
                    valueColor: Theme.tints.caution
                    valueName: "totalCommission"
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.tints.divider
                }
                Line {
                    label: "Net P&L:"
                    value: root.form.netText
                    valueColor: pnlBox.tone
                    valueName: "netPnl"
                    strong: true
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
            objectName: "closeTradeButton"
            title: root.loading ? "" : "Close Trade"
            text: "Close Trade"
            emphasised: true
            enabled: !root.loading
            onClicked: root.cubit.closeTrade()

            CircularSpinner {
                anchors.centerIn: parent
                width: 16
                height: 16
                visible: root.loading
            }
        }
    ]

    Connections {
        target: root.cubit
        function onStateChanged() {
            if (root.form.isError)
                root.notice("Error: " + root.form.message, "error")
        }
        function onTradeClosed(closedTrade) {
            root.close()
            root.tradeClosed(closedTrade)
            root.notice("Trade closed successfully", "success")
        }
    }

    Component.onCompleted: {
        cubit.start(trade, trading)
        exitPriceField.text = form.exitPriceText
        commissionField.text = form.commissionText
    }
    Component.onDestruction: cubit.close()
}
