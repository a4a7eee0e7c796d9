import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// What a search will check (the watchlist's companies and the enabled strategy kinds), links to change
// either, and Start, which only works while the market is open. After the companies or strategies
// screen that "Companies to check:" or "Strategies to check:" opened has closed, the user is read anew.
Item {
    id: root

    required property OptionsCubit cubit
    readonly property optionsState optionsState: cubit.state
    // Pages whose closing refreshes the user, by their router key.
    property var refreshingPages: ({})

    function pushRefreshing(location, extra) {
        const pages = refreshingPages
        pages[AppRouter.push(location, extra)] = true
        refreshingPages = pages
    }

    function onChangeCompaniesList() {
        pushRefreshing("/companies", { isSearchSettingsMode: true, isCorrelationMode: false })
    }

    function onChangeStrategiesList() {
        pushRefreshing("/strategies", { isSearchSettingsMode: true, isFilterOptions: false })
    }

    function onStartPressed() {
        AppRouter.push("/search-results")
    }

    Connections {
        target: AppRouter
        function onPageRemoved(pageKey) {
            if (!root.refreshingPages[pageKey])
                return
            delete root.refreshingPages[pageKey]
            root.cubit.refreshUserData()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    ScreenBackground {}

    component CountLink: ButtonBase {
        id: link
        property string label
        property int count

        implicitWidth: linkRow.implicitWidth + 2 * Theme.spacing.md
        implicitHeight: Theme.sizes.controlHeight
        Accessible.name: label + " " + count

        background: Rectangle {
            radius: Theme.radii.sm
            color: link.down ? Theme.tints.pressedOverlay : link.hovered ? Theme.tints.hoverOverlay : "transparent"
            FocusRing {
                visible: link.visualFocus
                controlRadius: parent.radius
            }
        }

        RowLayout {
            id: linkRow
            anchors.centerIn: parent
            spacing: Theme.spacing.sm
            Text {
                text: link.label
                font: Theme.textTheme.bodyLarge.font
                color: Theme.colorScheme.onSurface
            }
            Text {
                objectName: link.objectName + "Count"
                text: link.count
                font: Theme.textTheme.bodyLarge.withWeight(Font.Bold).font
                color: Theme.colorScheme.onSurface
            }
            IconGlyph {
                glyph: "\uf044"
                size: 14
            }
        }
    }

    ScreenStateView {
        objectName: "optionsBody"
        anchors.fill: parent
        status: root.optionsState.isLoaded ? ScreenStatus.Content
                : root.optionsState.isLoading ? ScreenStatus.Loading : ScreenStatus.Error
        errorText: root.optionsState.isError ? "Error: " + root.optionsState.message : "Something went wrong"
        // Opening the tab anew loads again.
        retryable: false

        Flickable {
            id: page
            objectName: "optionsPage"
            anchors.fill: parent
            contentHeight: column.implicitHeight + 2 * Theme.spacing.xl
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                x: Theme.spacing.xl
                y: Theme.spacing.md
                width: page.width - 2 * Theme.spacing.xl
                spacing: Theme.spacing.lg

                CustomSliverAppBarWidget {
                    objectName: "appBar"
                    Layout.fillWidth: true
                    title: "Options Trades Finder"
                    showBackButton: AppRouter.canPop && root.StackView.index > 0
                    onBackRequested: AppRouter.back()
                }

                Image {
                    objectName: "finderPicture"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 160
                    Layout.preferredWidth: 160 * (sourceSize.height > 0 ? sourceSize.width / sourceSize.height : 1)
                    fillMode: Image.PreserveAspectFit
                    source: AppAssets.url("assets/icons/options_trades_finder.png")
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "Find best option trades on the market"
                    font: Theme.textTheme.headlineSmall.font
                    color: Theme.colorScheme.onSurface
                }

                Text {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 640
                    Layout.alignment: Qt.AlignHCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "We check your favourite companies, and based on the current market conditions suggest you most suitable option strategies"
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.tints.mutedText
                }

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: links.implicitWidth + 2 * Theme.spacing.lg
                    implicitHeight: links.implicitHeight + 2 * Theme.spacing.md
                    radius: Theme.radii.lg
                    color: Theme.tints.cardFill
                    border.width: 1
                    border.color: Theme.tints.border

                    ColumnLayout {
                        id: links
                        anchors.centerIn: parent
                        spacing: Theme.spacing.xs
                        CountLink {
                            objectName: "companiesToCheck"
                            label: "Companies to check:"
                            count: root.optionsState.companiesCount
                            onClicked: root.onChangeCompaniesList()
                        }
                        CountLink {
                            objectName: "strategiesToCheck"
                            label: "Strategies to check:"
                            count: root.optionsState.strategiesCount
                            onClicked: root.onChangeStrategiesList()
                        }
                    }
                }

                MainButton {
                    objectName: "startButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(column.width, 320)
                    title: "Start"
                    gradientType: GradientType.Secondary
                    // Closed market: shown at half strength, and a tap does nothing.
                    opacity: root.optionsState.isMarketOpen ? 1 : 0.5
                    onClicked: {
                        if (root.optionsState.isMarketOpen)
                            root.onStartPressed()
                    }
                }

                ColumnLayout {
                    objectName: "marketClosed"
                    visible: !root.optionsState.isMarketOpen
                    Layout.fillWidth: true
                    spacing: Theme.spacing.md

                    Text {
                        objectName: "marketClosedText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "Market is closed. Nothing to search for.\nBrowse the strategies and companies in the meanwhile."
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.colorScheme.onSurface
                    }

                    // Each button 43 % of the page's width, at both ends of the row.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(browseCompanies.implicitHeight, browseStrategies.implicitHeight)
                        MainButton {
                            id: browseCompanies
                            objectName: "browseCompanies"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(root.width * 0.43, parent.width / 2 - Theme.spacing.xs)
                            title: "Companies"
                            gradientType: GradientType.Primary
                            onClicked: AppRouter.push("/companies", { isSearchSettingsMode: true, isCorrelationMode: false })
                        }
                        SecondaryButton {
                            id: browseStrategies
                            objectName: "browseStrategies"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(root.width * 0.43, parent.width / 2 - Theme.spacing.xs)
                            title: "Strategies"
                            onClicked: root.onChangeStrategiesList()
                        }
                    }
                }

                LegalText {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing.lg
                }
            }
        }
    }
}
