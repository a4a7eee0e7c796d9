import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// One catalogue strategy: its category, risk, description, legs, type, market outlook and default
// parameters. Its page arguments must be a strategy definition; anything else shows no details.
Rectangle {
    id: root
    objectName: "strategyDetailsScreen"

    property var pageArguments
    readonly property bool hasDefinition: StrategyDefinitions.isDefinition(pageArguments)
    readonly property StrategyDetailsCubit cubit: StrategyDetailsCubit {}
    readonly property var details: cubit.state

    color: Theme.scaffoldBackground

    // A label at the left, its value in bold at the right.
    component DetailRow: RowLayout {
        id: detailRow
        property string label
        property string value
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: detailRow.label
            font: Theme.textTheme.bodyMedium.withWeight(500).font
            color: Theme.colorScheme.onSurface
        }
        Text {
            objectName: "detailValue"
            text: detailRow.value
            font: Theme.textTheme.bodyMedium.withWeight(700).font
            color: Theme.colorScheme.onSurface
        }
    }

    // Bold text in its colour on the same colour at 20 %, with round ends.
    component Chip: Rectangle {
        id: chip
        property string text
        property color tone
        implicitWidth: chipLabel.implicitWidth + 2 * Theme.spacing.md
        implicitHeight: chipLabel.implicitHeight + Theme.spacing.sm
        radius: height / 2
        color: Qt.alpha(tone, 0.2)
        Text {
            id: chipLabel
            anchors.centerIn: parent
            text: chip.text
            font: Theme.textTheme.labelSmall.withSize(12).withWeight(700).font
            color: chip.tone
        }
    }

    // A rounded card with a title over its content.
    component Card: Rectangle {
        id: card
        property string title
        default property alias content: cardColumn.data
        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacing.lg
        radius: Theme.radii.md
        color: Theme.tints.cardFill
        border.width: 1
        border.color: Theme.tints.border
        ColumnLayout {
            id: cardColumn
            anchors.fill: parent
            anchors.margins: Theme.spacing.lg
            spacing: Theme.spacing.sm
            Text {
                visible: text.length > 0
                text: card.title
                font: Theme.textTheme.titleMedium.font
                color: Theme.colorScheme.onSurface
            }
        }
    }

    Text {
        objectName: "noDetailsText"
        anchors.centerIn: parent
        visible: !root.hasDefinition
        text: "No strategy details available"
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
    }

    CircularSpinner {
        anchors.centerIn: parent
        visible: root.hasDefinition && root.details.isLoading
    }

    Text {
        objectName: "notLoadedText"
        anchors.centerIn: parent
        visible: root.hasDefinition && !root.details.isLoading && !root.details.isLoaded && !root.details.isError
        text: "Strategy not loaded"
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
    }

    ColumnLayout {
        objectName: "errorView"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xxl, 480)
        visible: root.hasDefinition && root.details.isError
        spacing: Theme.spacing.lg

        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            glyph: "\uf06a"
            size: 64
            color: Theme.colorScheme.error
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Error loading strategy"
            font: Theme.textTheme.headlineSmall.font
            color: Theme.colorScheme.onSurface
        }
        Text {
            objectName: "errorMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.details.message
            font: Theme.textTheme.bodyMedium.font
            color: Theme.colorScheme.onSurface
        }
        MainButton {
            objectName: "goBackButton"
            Layout.alignment: Qt.AlignHCenter
            title: "Go Back"
            onClicked: AppRouter.pop()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.hasDefinition && root.details.isLoaded
        spacing: 0

        CustomSliverAppBarWidget {
            objectName: "appBar"
            Layout.fillWidth: true
            title: root.details.name
            showBackButton: true
            onBackRequested: AppRouter.pop()
        }

        ScrollView {
            id: scroller
            objectName: "detailsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: Math.min(scroller.availableWidth - 2 * Theme.spacing.lg, 860)
                x: (scroller.availableWidth - width) / 2
                spacing: Theme.spacing.lg

                Card {
                    objectName: "headerCard"
                    RowLayout {
                        spacing: Theme.spacing.lg
                        Rectangle {
                            objectName: "categorySquare"
                            Layout.preferredWidth: 60
                            Layout.preferredHeight: 60
                            radius: Theme.radii.md
                            color: root.details.categoryColor
                            IconGlyph {
                                objectName: "categoryIcon"
                                anchors.centerIn: parent
                                glyph: root.details.categoryGlyph
                                size: 28
                                color: Theme.tints.onBrand
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spacing.sm
                            Text {
                                objectName: "strategyName"
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: root.details.name
                                font: Theme.textTheme.headlineSmall.font
                                color: Theme.colorScheme.onSurface
                            }
                            Flow {
                                Layout.fillWidth: true
                                spacing: Theme.spacing.sm
                                Chip {
                                    objectName: "categoryChip"
                                    text: root.details.categoryText
                                    tone: root.details.categoryColor
                                }
                                Chip {
                                    objectName: "riskChip"
                                    text: root.details.riskText
                                    tone: root.details.riskColor
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "description"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spacing.sm
                        wrapMode: Text.Wrap
                        text: root.details.description
                        font: Theme.textTheme.bodyLarge.font
                        color: Theme.colorScheme.onSurface
                    }
                }

                Card {
                    objectName: "detailsCard"
                    title: "Strategy Details"
                    Repeater {
                        model: root.details.detailRows
                        DetailRow {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }

                Card {
                    objectName: "outlookCard"
                    title: "Market Outlook"
                    Flow {
                        Layout.fillWidth: true
                        spacing: Theme.spacing.sm
                        Repeater {
                            model: root.details.outlookChips
                            Chip {
                                required property var modelData
                                objectName: "outlookChip"
                                text: modelData.text
                                tone: modelData.color
                            }
                        }
                    }
                }

                Card {
                    objectName: "parametersCard"
                    title: "Default Parameters"
                    // Room at the end of the page.
                    Layout.bottomMargin: 100
                    Repeater {
                        model: root.details.parameterRows
                        DetailRow {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        if (hasDefinition)
            cubit.loadStrategy(StrategyDefinitions.idOf(pageArguments))
    }
    Component.onDestruction: cubit.close()
}
