import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// The search filter of one strategy kind: a switch, a slider or a text field per parameter, reset to the
// kind's defaults, and save. Its strategy comes as page arguments (a definition or a strategy).
Rectangle {
    id: root
    objectName: "strategyFilterOptionsScreen"

    property var pageArguments
    readonly property StrategyFilterOptionsCubit cubit: StrategyFilterOptionsCubit {}

    color: Theme.scaffoldBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            id: appBar
            objectName: "appBar"
            Layout.fillWidth: true
            title: root.cubit.title
            showBackButton: true
            onBackRequested: AppRouter.pop()
            actions: [
                IconButton {
                    objectName: "resetButton"
                    text: "Reset to defaults"
                    glyph: "\uf0e2"
                    enabled: !root.cubit.state.isLoading
                    ToolTip.visible: hovered
                    ToolTip.text: text
                    onClicked: root.cubit.resetToDefaults()
                }
            ]
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CircularSpinner {
                anchors.centerIn: parent
                visible: root.cubit.state.isLoading
            }

            Text {
                objectName: "noOptionsText"
                anchors.centerIn: parent
                visible: !root.cubit.state.isLoading && !root.cubit.state.isLoaded
                text: "No filter options available"
                font: Theme.textTheme.bodyLarge.font
                color: Theme.colorScheme.onSurface
            }

        }
    }

    // A child of the screen itself, so that its rows reach the screen's holder through it.
    ListView {
        id: rowsView
        objectName: "filterRows"
        anchors.top: parent.top
        anchors.topMargin: appBar.height
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.cubit.state.isLoaded
        clip: true
        spacing: Theme.spacing.sm
        topMargin: Theme.spacing.sm
        bottomMargin: Theme.spacing.lg
        model: root.cubit.rows
        ScrollBar.vertical: ScrollBar {}

        delegate: Rectangle {
            id: rowCard
            readonly property StrategyFilterOptionsCubit cubit: (ListView.view.parent as StrategyFilterOptionsScreen).cubit
            required property string key
            required property string title
            required property string subtitle
            required property string control
            required property bool checked
            required property real sliderValue
            required property real maximum
            required property real stepSize
            required property bool wholeNumbers
            required property string valueLabel
            required property string text

            objectName: "row_" + key
            x: (ListView.view.width - width) / 2
            width: Math.min(ListView.view.width - 2 * Theme.spacing.lg, 860)
            implicitHeight: rowColumn.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Theme.tints.cardFill
            border.width: 1
            border.color: Theme.tints.border

            ColumnLayout {
                id: rowColumn
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                spacing: Theme.spacing.xs

                RowLayout {
                    Layout.fillWidth: true
                    visible: rowCard.control === "switch"
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacing.xxs
                        Text {
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: rowCard.title
                            font: Theme.textTheme.titleSmall.font
                            color: Theme.colorScheme.onSurface
                        }
                        Text {
                            Layout.fillWidth: true
                            visible: rowCard.subtitle.length > 0
                            wrapMode: Text.Wrap
                            text: rowCard.subtitle
                            font: Theme.textTheme.bodySmall.font
                            color: Theme.tints.mutedText
                        }
                    }
                    AppSwitch {
                        objectName: "switch"
                        checked: rowCard.checked
                        Accessible.name: rowCard.title
                        onToggled: {
                            rowCard.cubit.updateValue(rowCard.key, checked)
                            // The row's value decides again (a reset changes it too).
                            checked = Qt.binding(() => rowCard.checked)
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: rowCard.control === "slider"
                    spacing: Theme.spacing.xxs
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: rowCard.title
                        font: Theme.textTheme.titleSmall.font
                        color: Theme.colorScheme.onSurface
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: rowCard.subtitle.length > 0
                        wrapMode: Text.Wrap
                        text: rowCard.subtitle
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.tints.mutedText
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        AppSlider {
                            objectName: "slider"
                            Layout.fillWidth: true
                            from: 0
                            to: rowCard.maximum
                            stepSize: rowCard.stepSize
                            snapMode: Slider.SnapAlways
                            value: rowCard.sliderValue
                            Accessible.name: rowCard.title
                            onMoved: {
                                rowCard.cubit.updateValue(rowCard.key, rowCard.wholeNumbers ? Math.round(value) : value)
                                value = Qt.binding(() => rowCard.sliderValue)
                            }
                        }
                        Text {
                            objectName: "valueLabel"
                            Layout.preferredWidth: 100
                            horizontalAlignment: Text.AlignRight
                            text: rowCard.valueLabel
                            font: Theme.textTheme.bodyMedium.withWeight(600).font
                            color: Theme.colorScheme.onSurface
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: rowCard.control === "text"
                    spacing: Theme.spacing.xxs
                    Text {
                        text: rowCard.title
                        font: Theme.textTheme.titleSmall.font
                        color: Theme.colorScheme.onSurface
                    }
                    AppTextField {
                        objectName: "textField"
                        Layout.fillWidth: true
                        text: rowCard.text
                        Accessible.name: rowCard.title
                        onTextEdited: rowCard.cubit.updateValue(rowCard.key, text)
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: rowCard.subtitle.length > 0
                        wrapMode: Text.Wrap
                        text: rowCard.subtitle
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.tints.mutedText
                    }
                }
            }
        }

        footer: Item {
            id: footer
            readonly property StrategyFilterOptionsCubit cubit: (ListView.view.parent as StrategyFilterOptionsScreen).cubit
            width: ListView.view.width
            implicitHeight: saveButton.implicitHeight + 2 * Theme.spacing.lg

            MainButton {
                id: saveButton
                objectName: "saveButton"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.spacing.lg, 860)
                height: Math.max(implicitHeight, 50)
                title: footer.cubit.state.isSaving ? "" : "Save Filter Options"
                enabled: footer.cubit.state.canSave
                onClicked: footer.cubit.saveStrategyFilterOptions()

                CircularSpinner {
                    objectName: "savingSpinner"
                    anchors.centerIn: parent
                    visible: footer.cubit.state.isSaving
                }
            }
        }
    }

    SnackBarHost {
        id: snackBar
        objectName: "snackBar"
    }

    Connections {
        target: root.cubit
        function onErrorShown(message) {
            snackBar.barColor = Theme.colorScheme.error
            snackBar.duration = 4000
            snackBar.show(message)
        }
        function onSavedShown(message) {
            snackBar.barColor = Theme.tints.success
            snackBar.duration = 4000
            snackBar.show(message)
        }
        function onCloseRequested() { AppRouter.pop() }
    }

    Component.onCompleted: cubit.open(pageArguments)
    Component.onDestruction: cubit.close()
}
