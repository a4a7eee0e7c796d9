import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Orvantis

// Every shared control of the app in each of its states: normal, pressed, focused (the ring that
// keyboard focus shows) and disabled, then the inputs, chips, screen states and the snack bar. The
// switch at the top changes between the dark and the light theme.
Window {
    id: window

    property bool startLight: false

    width: Screen.width
    height: Screen.height
    visible: true
    title: "Orvantis Controls Gallery"
    color: Theme.scaffoldBackground

    Component.onCompleted: Theme.isDark = !startLight

    // The page is built anew when the theme changes, so every control reads the new values.
    Loader {
        id: page
        anchors.fill: parent
        sourceComponent: gallery

        Connections {
            target: Theme
            function onChanged() {
                page.active = false
                page.active = true
            }
        }
    }

    component Caption: Text {
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.mutedText
    }

    component SectionTitle: Text {
        Layout.topMargin: Theme.spacing.lg
        font: Theme.textTheme.titleSmall.font
        color: Theme.colorScheme.onSurface
    }

    // A control with the ring keyboard focus gives it, drawn for show.
    component Focused: Item {
        id: focused
        default property alias control: holder.data
        property real ringRadius: height / 2
        implicitWidth: holder.childrenRect.width
        implicitHeight: holder.childrenRect.height
        Item {
            id: holder
            anchors.fill: parent
        }
        FocusRing {
            controlRadius: focused.ringRadius
        }
    }

    Component {
        id: gallery

        Flickable {
            contentHeight: column.implicitHeight + 2 * Theme.spacing.xxl
            clip: true

            ColumnLayout {
                id: column
                x: Theme.spacing.xxl
                y: Theme.spacing.xxl
                width: parent.width - 2 * Theme.spacing.xxl
                spacing: Theme.spacing.md

                RowLayout {
                    spacing: Theme.spacing.lg
                    Text {
                        text: "Controls gallery"
                        font: Theme.textTheme.headlineLarge.font
                        color: Theme.colorScheme.onSurface
                    }
                    Item { Layout.fillWidth: true }
                    AppSwitch {
                        text: "Dark theme"
                        checked: Theme.isDark
                        onToggled: Theme.isDark = checked
                    }
                }

                GridLayout {
                    columns: 5
                    columnSpacing: Theme.spacing.xxl
                    rowSpacing: Theme.spacing.lg

                    Caption { text: "" }
                    Caption { text: "Normal" }
                    Caption { text: "Pressed" }
                    Caption { text: "Focused" }
                    Caption { text: "Disabled" }

                    Caption { text: "MainButton primary" }
                    MainButton { title: "Continue" }
                    MainButton { title: "Continue"; down: true }
                    Focused { MainButton { title: "Continue" } }
                    MainButton { title: "Continue"; enabled: false }

                    Caption { text: "MainButton secondary" }
                    MainButton { title: "Login"; gradientType: GradientType.Secondary }
                    MainButton { title: "Login"; gradientType: GradientType.Secondary; down: true }
                    Focused { MainButton { title: "Login"; gradientType: GradientType.Secondary } }
                    MainButton { title: "Login"; gradientType: GradientType.Secondary; enabled: false }

                    Caption { text: "MainButton tertiary" }
                    MainButton { title: "Quit"; gradientType: GradientType.Tertiary }
                    MainButton { title: "Quit"; gradientType: GradientType.Tertiary; down: true }
                    Focused { MainButton { title: "Quit"; gradientType: GradientType.Tertiary } }
                    MainButton { title: "Quit"; gradientType: GradientType.Tertiary; enabled: false }

                    Caption { text: "SecondaryButton" }
                    SecondaryButton { title: "Resend Code" }
                    SecondaryButton { title: "Resend Code"; down: true }
                    Focused { SecondaryButton { title: "Resend Code" } }
                    SecondaryButton { title: "Resend Code"; enabled: false }

                    Caption { text: "ShowMoreButton" }
                    ShowMoreButton { showMoreText: "Show more"; showLessText: "Show less" }
                    ShowMoreButton { showMoreText: "Show more"; showLessText: "Show less"; isCollapsed: false; down: true }
                    Focused { ringRadius: Theme.radii.sm; ShowMoreButton { showMoreText: "Learn more"; showLessText: "Hide details" } }
                    ShowMoreButton { showMoreText: "Show more"; showLessText: "Show less"; enabled: false }

                    Caption { text: "DialogTextButton" }
                    Row {
                        spacing: Theme.spacing.sm
                        DialogTextButton { title: "Later" }
                        DialogTextButton { title: "Update Now"; emphasised: true }
                    }
                    Row {
                        spacing: Theme.spacing.sm
                        DialogTextButton { title: "Later"; down: true }
                        DialogTextButton { title: "Update Now"; emphasised: true; down: true }
                    }
                    Focused { DialogTextButton { title: "Update Now"; emphasised: true } }
                    DialogTextButton { title: "Later"; enabled: false }

                    Caption { text: "IconButton, window buttons" }
                    Row {
                        spacing: Theme.spacing.sm
                        IconButton { text: "Search"; glyph: "\uf002" }
                        WindowButtons {}
                    }
                    Row {
                        spacing: Theme.spacing.sm
                        IconButton { text: "Search"; glyph: "\uf002"; down: true }
                        WindowButton { text: "Minimize"; down: true }
                        WindowButton { text: "Close"; hoverColor: Theme.tints.closeHover; down: true }
                    }
                    Focused { IconButton { text: "Search"; glyph: "\uf002" } }
                    IconButton { text: "Search"; glyph: "\uf002"; enabled: false }

                    Caption { text: "ChoiceChip" }
                    Row {
                        spacing: Theme.spacing.sm
                        ChoiceChip { title: "Trading" }
                        ChoiceChip { title: "Research"; selected: true }
                    }
                    ChoiceChip { title: "Trading"; down: true }
                    Focused { ChoiceChip { title: "Research"; selected: true } }
                    ChoiceChip { title: "Trading"; enabled: false }
                }

                SectionTitle { text: "Inputs" }

                GridLayout {
                    columns: 5
                    columnSpacing: Theme.spacing.xxl
                    rowSpacing: Theme.spacing.lg

                    Caption { text: "AppTextField" }
                    AppTextField { placeholderText: "Enter tool name..."; leadingGlyph: "\uf002" }
                    AppTextField { text: "Options finder" }
                    AppTextField { text: "12345"; hasError: true }
                    AppTextField { placeholderText: "Disabled"; enabled: false }

                    Caption { text: "AppCheckBox" }
                    AppCheckBox { text: "Unchecked" }
                    AppCheckBox { text: "Checked"; checked: true }
                    AppCheckBox { text: "Partly"; tristate: true; checkState: Qt.PartiallyChecked }
                    AppCheckBox { text: "Disabled"; checked: true; enabled: false }

                    Caption { text: "AppSwitch" }
                    AppSwitch { text: "Off" }
                    AppSwitch { text: "On"; checked: true }
                    AppSwitch { text: "Pressed"; down: true }
                    AppSwitch { text: "Disabled"; checked: true; enabled: false }

                    Caption { text: "AppSlider" }
                    AppSlider { value: 0.3 }
                    AppSlider { value: 0.7; stepSize: 0.1 }
                    AppSlider { value: 1 }
                    AppSlider { value: 0.5; enabled: false }
                }

                SectionTitle { text: "Screen states" }

                RowLayout {
                    spacing: Theme.spacing.lg

                    Repeater {
                        model: [
                            { status: ScreenStatus.Loading, name: "Loading" },
                            { status: ScreenStatus.Loading, name: "Loading with skeleton", skeleton: true },
                            { status: ScreenStatus.Error, name: "Error" },
                            { status: ScreenStatus.Empty, name: "Empty" },
                        ]

                        ColumnLayout {
                            id: stateCell
                            required property var modelData
                            spacing: Theme.spacing.xs
                            Caption { text: stateCell.modelData.name }
                            Rectangle {
                                Layout.preferredWidth: 300
                                Layout.preferredHeight: 200
                                radius: Theme.radii.md
                                color: Theme.colorScheme.surface
                                clip: true

                                ScreenStateView {
                                    anchors.fill: parent
                                    status: stateCell.modelData.status
                                    loadingSkeleton: stateCell.modelData.skeleton ? skeletonRows : null
                                    errorText: "Failed to load tools"
                                    emptyText: "No tools match your search"
                                    emptyGlyph: "\uf002"
                                }
                            }
                        }
                    }
                }

                SectionTitle { text: "Snack bar" }

                Item {
                    Layout.preferredWidth: 620
                    Layout.preferredHeight: 80

                    SnackBarHost {
                        id: snack
                        duration: 3600000
                        Component.onCompleted: show("No Internet Connection", "Retry")
                    }
                }
            }
        }
    }

    Component {
        id: skeletonRows
        Column {
            padding: Theme.spacing.lg
            spacing: Theme.spacing.md
            Repeater {
                model: 4
                Row {
                    spacing: Theme.spacing.md
                    SkeletonBlock { width: 40; height: 40; radius: Theme.radii.md }
                    Column {
                        spacing: Theme.spacing.sm
                        SkeletonBlock { width: 180; height: 12 }
                        SkeletonBlock { width: 120; height: 10 }
                    }
                }
            }
        }
    }
}
