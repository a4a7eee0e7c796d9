pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvantis

// The loaded trade on one scrolling page: the header with the payoff picture, the legs' strike grid, the
// next earnings, and the company, stats, description and points lists.
Flickable {
    id: root

    required property TradeDetailsCubit cubit
    readonly property var detailsState: cubit.state

    signal correlationsRequested(string ticker)

    contentWidth: width
    contentHeight: page.implicitHeight + 2 * Theme.spacing.xl
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: page
        x: Math.max(Theme.spacing.lg, (root.width - width) / 2)
        y: Theme.spacing.xl
        width: Math.min(root.width - 2 * Theme.spacing.lg, 960)
        spacing: Theme.spacing.lg

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.lg

            Image {
                objectName: "strategyImage"
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                Layout.alignment: Qt.AlignTop
                source: root.detailsState.strategyImage !== "" ? AppAssets.url(root.detailsState.strategyImage) : ""
                sourceSize.width: 160
                sourceSize.height: 160
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.xs

                Text {
                    objectName: "headline"
                    Layout.fillWidth: true
                    text: root.detailsState.headline
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.titleMedium.font
                    color: Theme.colorScheme.onSurface
                }

                Text {
                    objectName: "priceLine"
                    Layout.fillWidth: true
                    text: root.detailsState.priceLine
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.tints.mutedText
                }

                Text {
                    objectName: "outcomeLine"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.detailsState.outcomeLine
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Bold).font
                    color: Theme.colorScheme.onSurface
                }

                ButtonBase {
                    id: correlationLink
                    objectName: "correlationLink"
                    text: root.detailsState.correlationLink
                    implicitWidth: contentItem.implicitWidth
                    implicitHeight: contentItem.implicitHeight + Theme.spacing.xs
                    contentItem: GradientText {
                        text: correlationLink.text
                        font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                        colors: Theme.gradientColors(GradientType.Primary)
                        stops: Theme.gradientStops
                    }
                    onClicked: root.correlationsRequested(root.detailsState.ticker)
                }
            }

            ShittyTradeWidget {
                Layout.alignment: Qt.AlignTop
                visible: root.detailsState.isShittyTrade
            }
        }

        Rectangle {
            objectName: "strikesPanel"
            Layout.fillWidth: true
            // The trade's legs, not the view's size: a hidden view lays out nothing.
            visible: root.detailsState.hasLegs
            implicitHeight: strikes.implicitHeight + 2 * Theme.spacing.md
            radius: Theme.radii.md
            color: Theme.tints.cardFill
            border.width: 1
            border.color: Theme.tints.border

            TradeStrikesWidget {
                id: strikes
                anchors.fill: parent
                anchors.margins: Theme.spacing.md
                trade: root.detailsState.trade
                maximal: true
                fontSize: 14
            }
        }

        // Made once the company is known: the line loads its company when it is created.
        Repeater {
            model: root.detailsState.company !== undefined ? [root.detailsState.company] : []
            delegate: EarningsWidget {
                required property var modelData
                Layout.fillWidth: true
                company: modelData
            }
        }

        SectionHeading {
            text: "Company Details"
            visible: root.detailsState.showsCompanyHeading && companyList.visible
        }
        TradeDetailsRowList {
            id: companyList
            objectName: "companyRows"
            Layout.fillWidth: true
            rows: root.cubit.companyRows
        }

        SectionHeading {
            text: "Trade Stats"
            visible: statsList.visible
        }
        TradeDetailsRowList {
            id: statsList
            objectName: "statsRows"
            Layout.fillWidth: true
            rows: root.cubit.statsRows
        }

        SectionHeading {
            text: "Trade Description"
        }
        TradeDetailsRowList {
            objectName: "descriptionRows"
            Layout.fillWidth: true
            rows: root.cubit.descriptionRows
        }

        SectionHeading {
            text: "Trade Points"
        }
        TradeDetailsRowList {
            objectName: "pointsRows"
            Layout.fillWidth: true
            rows: root.cubit.pointsRows
        }
    }

    component SectionHeading: Text {
        objectName: "sectionHeading"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.sm
        font: Theme.textTheme.titleSmall.withWeight(Font.Bold).font
        color: Theme.colorScheme.onSurface
    }
}
