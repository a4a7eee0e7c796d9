import QtQuick
import QtQuick.Layouts
import Orvantis

// One company row: a spinner while its search is pending, the watchlist checkbox, the logo (wide), the
// ticker, the trades text and the search's error (in red) when there is one, and a chevron. The whole
// row opens the company; the checkbox changes its own mark at once and reports the change.
ButtonBase {
    id: root

    property string ticker
    property string logoUrl
    property bool isSelected: false
    property bool isPending: false
    property bool hasTrades: false
    property string tradesText
    property string errorText
    property bool isSearchSettingsMode: false
    property bool showTrades: false
    property bool isCompact: false

    signal selectionToggled(bool selected)

    readonly property CompanyCellCubit cubit: CompanyCellCubit {}

    text: ticker
    // A 40-pixel surface with 10 pixels above and below.
    implicitHeight: Math.max(60, body.implicitHeight + 20)
    leftInset: 20
    rightInset: 20
    topInset: 10
    bottomInset: 10
    leftPadding: 20 + Theme.spacing.md
    rightPadding: 20 + Theme.spacing.md
    topPadding: 10
    bottomPadding: 10

    onTickerChanged: cubit.updateCompany(ticker)
    onIsSelectedChanged: cubit.updateSelection(isSelected)
    Component.onCompleted: {
        cubit.updateCompany(ticker)
        cubit.updateSelection(isSelected)
    }
    Component.onDestruction: cubit.close()

    background: Rectangle {
        radius: Theme.radii.lg
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : Theme.tints.cardFill
        FocusRing {
            visible: root.visualFocus
            controlRadius: parent.radius
        }
    }

    RowLayout {
        id: body
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        spacing: Theme.spacing.sm

        CircularSpinner {
            objectName: "pendingSpinner"
            visible: root.isPending
            implicitWidth: 16
            implicitHeight: 16
            Layout.rightMargin: root.isCompact ? 8 - Theme.spacing.sm : 12 - Theme.spacing.sm
        }
        // Made only where the watchlist is edited: a check box is the costliest part of a row to make.
        Loader {
            id: checkBoxLoader
            readonly property CompanyCheckBox checkBox: item as CompanyCheckBox
            active: root.isSearchSettingsMode
            visible: active
            sourceComponent: CompanyCheckBox {}

            Binding {
                target: checkBoxLoader.checkBox
                property: "ticker"
                value: root.ticker
                when: checkBoxLoader.checkBox !== null
            }
            Binding {
                target: checkBoxLoader.checkBox
                property: "checked"
                value: root.cubit.state.isSelected
                when: checkBoxLoader.checkBox !== null
            }
            Connections {
                target: checkBoxLoader.checkBox
                function onToggled() {
                    const checked = checkBoxLoader.checkBox.checked
                    root.selectionToggled(checked)
                    root.cubit.updateSelection(checked)
                }
            }
        }
        CompanyLogo {
            visible: !root.isCompact
            logoUrl: root.logoUrl
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            GridLayout {
                flow: root.isCompact ? GridLayout.TopToBottom : GridLayout.LeftToRight
                rows: root.isCompact ? 2 : 1
                columnSpacing: 6
                rowSpacing: 0
                Layout.fillWidth: true

                Text {
                    objectName: "tickerText"
                    text: root.ticker
                    font: Theme.textTheme.bodyMedium.withWeight(600).withSize(root.isCompact ? 13 : 15).font
                    color: Theme.colorScheme.onSurface
                    opacity: root.isPending ? 0.5 : 1
                    Layout.fillWidth: !root.showTrades || root.isCompact
                }
                Text {
                    objectName: "tradesText"
                    visible: root.showTrades
                    text: root.tradesText
                    font: Theme.textTheme.bodySmall.withSize(root.isCompact ? 11 : 13).font
                    color: Theme.colorScheme.onSurface
                    opacity: root.isPending || !root.hasTrades ? 0.3 : root.isCompact ? 0.6 : 1
                    Layout.fillWidth: true
                }
            }
            Text {
                objectName: "companyErrorText"
                visible: root.errorText.length > 0
                text: root.errorText
                font: Theme.textTheme.bodySmall.withSize(11).font
                color: Theme.colorScheme.error
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        IconGlyph {
            objectName: "chevron"
            visible: !root.isPending
            glyph: "\uf054"
            size: 12
            color: Theme.tints.mutedText
        }
    }
}
