import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// One page per chart kind, fed from the demo market. Later chart kinds add their pages here.
ApplicationWindow {
    id: window

    required property QtObject gallery
    required property string page

    // The screen's width up to 1440, so a narrow screen shows the narrow layout; a tall screen shows
    // a whole page.
    width: Math.min(1440, Screen.desktopAvailableWidth)
    height: Screen.desktopAvailableHeight
    visible: true
    title: "Orvantis chart gallery"
    color: Theme.scaffoldBackground

    readonly property var pages: ["line", "bar", "pie", "treemap", "skeleton", "candle", "series"]
    property int pageIndex: Math.max(0, pages.indexOf(page))

    header: Rectangle {
        color: Theme.scaffoldBackground
        implicitHeight: chips.implicitHeight + 2 * Theme.spacing.md

        RowLayout {
            id: chips
            anchors.fill: parent
            anchors.margins: Theme.spacing.md
            spacing: Theme.spacing.sm

            Repeater {
                model: ["Line charts", "Bar charts", "Pie charts", "Treemap", "Skeletons", "Candlestick", "Series and histogram"]
                ChoiceChip {
                    required property string modelData
                    required property int index
                    title: modelData
                    selected: window.pageIndex === index
                    onClicked: window.pageIndex = index
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    component Section: ColumnLayout {
        property string title
        default property alias content: holder.data
        Layout.fillWidth: true
        spacing: 6
        Text {
            text: parent.title
            font: Theme.textTheme.titleSmall.font
            color: Theme.colorScheme.onSurface
        }
        Item {
            id: holder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: window.pageIndex

        ScrollView {
            contentWidth: availableWidth
            ColumnLayout {
                width: parent.width - 32
                x: 16
                spacing: 28

                Section {
                    title: "Grammar (backend 0): daily closes of AAPL, MSFT and NVDA, labels below"
                    CustomLineGraphWidget {
                        width: parent.width
                        hideArea: true
                        chartData: window.gallery.closes(["AAPL", "MSFT", "NVDA"])
                    }
                }
                Section {
                    title: "Grammar: AAPL revenue with area and points, labels on top"
                    CustomLineGraphWidget {
                        width: parent.width
                        showPoints: true
                        labelsOnTop: true
                        chartData: window.gallery.incomeFigure("AAPL", "totalRevenue", "revenue")
                    }
                }
                Section {
                    title: "Grammar: MSFT debt figures (camel-case keys)"
                    CustomLineGraphWidget {
                        width: parent.width
                        hideArea: true
                        showPoints: true
                        chartData: window.gallery.keyMetrics("MSFT", ["totalDebt", "netDebt", "investedCapital"])
                    }
                }
                Section {
                    title: "Grammar plot with month labels and fixed decimals: AAPL closes, last year (\"MMM yy\", \"x.x$\")"
                    GrammarLineChart {
                        width: parent.width
                        height: 200
                        colors: [Theme.colorScheme.primary]
                        dateFormat: "MMM yy"
                        valueDecimals: 1
                        valueSuffix: "$"
                        chartData: window.gallery.recentCloses("AAPL", 365)
                    }
                }
                Section {
                    title: "Basic (backend 1): index tiles, last 30 days, 60 by 25"
                    Row {
                        spacing: 32
                        Repeater {
                            model: ["SPY", "QQQ", "DIA", "IWM"]
                            Row {
                                required property string modelData
                                spacing: 8
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: parent.modelData
                                    font: Theme.textTheme.bodyMedium.font
                                    color: Theme.colorScheme.onSurface
                                }
                                CustomLineGraphWidget {
                                    width: 60
                                    height: 25
                                    opacity: 0.7
                                    backend: 1
                                    chartData: window.gallery.recentCloses(parent.modelData, 30)
                                }
                            }
                        }
                    }
                }
                Section {
                    title: "Suite (backend 2): closes of SPY and QQQ with legend, trackball, wheel zoom"
                    CustomLineGraphWidget {
                        width: parent.width
                        height: 320
                        backend: 2
                        chartData: window.gallery.closes(["SPY", "QQQ"])
                    }
                }
            }
        }

        ScrollView {
            contentWidth: availableWidth
            ColumnLayout {
                width: parent.width - 32
                x: 16
                spacing: 28

                Section {
                    title: "Grammar (backend 0): market capitalisation; horizontal below a 1024 window"
                    CustomBarGraphWidget {
                        width: parent.width
                        height: 360
                        chartData: window.gallery.marketCaps(["AAPL", "MSFT", "NVDA", "AMZN", "GOOGL", "META", "TSLA"])
                    }
                }
                Section {
                    title: "Grammar: return on equity, horizontal, bar width 20"
                    CustomBarGraphWidget {
                        width: parent.width
                        height: 300
                        transposed: true
                        barWidth: 20
                        chartData: window.gallery.latestRatio(["JPM", "V", "JNJ", "UNH", "XOM", "CVX", "PG"], "returnOnEquity")
                    }
                }
                Section {
                    title: "Basic (backend 1): price to earnings"
                    CustomBarGraphWidget {
                        width: parent.width
                        height: 300
                        backend: 1
                        chartData: window.gallery.latestRatio(["KO", "PEP", "WMT", "COST", "HD", "NKE", "PG"], "priceToEarnings")
                    }
                }
                Section {
                    title: "Suite (backend 2): market capitalisation"
                    CustomBarGraphWidget {
                        width: parent.width
                        height: 300
                        backend: 2
                        chartData: window.gallery.marketCaps(["JPM", "V", "JNJ", "UNH", "XOM"])
                    }
                }
                Section {
                    title: "Grammar bars with a colour each: SPY's move within each month, up green, down red"
                    GrammarBarChart {
                        readonly property var months: window.gallery.monthlyMoves("SPY")
                        width: parent.width
                        height: 200
                        barWidth: 24
                        chartData: months.bars
                        barColors: months.colors
                    }
                }
            }
        }

        ScrollView {
            contentWidth: availableWidth
            ColumnLayout {
                width: parent.width - 32
                x: 16
                spacing: 28

                Section {
                    title: "Suite (backend 2, every caller): AAPL's assets as a ring with its legend card"
                    CustomPieChartWidget {
                        width: Math.min(parent.width, 720)
                        backend: 2
                        chartData: window.gallery.assets("AAPL")
                    }
                }
                Section {
                    title: "Basic (backend 1): hover or arrow keys enlarge a slice"
                    CustomPieChartWidget {
                        width: Math.min(parent.width, 720)
                        backend: 1
                        chartData: window.gallery.assets("AAPL")
                    }
                }
                Section {
                    title: "Grammar (backend 0): the plain pie, JPM's assets"
                    CustomPieChartWidget {
                        width: Math.min(parent.width, 720)
                        height: 420
                        backend: 0
                        chartData: window.gallery.assets("JPM")
                    }
                }
            }
        }

        ScrollView {
            contentWidth: availableWidth
            ColumnLayout {
                width: parent.width - 32
                x: 16
                spacing: 28

                Section {
                    title: "The demo companies by sector, market capitalisation and day change; tap a sector"
                    CustomDatatreeGraphWidget {
                        width: parent.width
                        height: 500
                        title: "S&P Sectors"
                        chartData: window.gallery.sectorCompanies()
                    }
                }
            }
        }

        ScrollView {
            contentWidth: availableWidth
            ColumnLayout {
                width: parent.width - 32
                x: 16
                spacing: 28

                Section {
                    title: "Bar graph (4 bars of 40) and pie chart (4 segments)"
                    Row {
                        width: parent.width
                        SkeletonBarGraph {
                            width: parent.width - pie.width
                        }
                        SkeletonPieChart {
                            id: pie
                        }
                    }
                }
                Section {
                    title: "Line graph: three lines, 200 high"
                    SkeletonLineGraph {
                        width: parent.width
                        height: 200
                        lines: 3
                    }
                }
                Section {
                    title: "Table (4 rows of 3 columns) and list (5 rows of 60)"
                    Row {
                        width: parent.width
                        SkeletonTable {
                            width: parent.width / 2
                            rows: 4
                            columns: 3
                        }
                        SkeletonList {
                            width: parent.width / 2
                        }
                    }
                }
                Section {
                    title: "Treemap: 3 rows of 4 tiles"
                    SkeletonTreemap {
                        width: parent.width
                    }
                }
            }
        }

        ScrollView {
            contentWidth: availableWidth
            ColumnLayout {
                id: candlePage
                // SPY's last year, highlighted as the similar-chart search does: from the 70th candle from
                // the end until now.
                readonly property var spy: window.gallery.dailyCandles("SPY", 365)
                width: parent.width - 32
                x: 16
                spacing: 28

                Section {
                    title: "Candlestick: SPY daily with a highlighted range (drag, wheel, tap, hold; arrow keys, + and -)"
                    TrevascaView {
                        width: parent.width
                        height: 420
                        candles: CandleChartAdapter.chartSeries(candlePage.spy)
                        highlightFrom: candlePage.spy.length > 70 ? Date.parse(candlePage.spy[candlePage.spy.length - 70].date) : Date.now() - 40 * 86400000
                        highlightUntil: Date.now()
                    }
                }
                Section {
                    title: "Candle chart view (home screen): SPY daily, 200 high"
                    CustomCandlesGraphWidget {
                        width: parent.width
                        height: 200
                        candles: candlePage.spy
                    }
                }
            }
        }
    
        ScrollView {
            contentWidth: availableWidth
            ColumnLayout {
                id: seriesPage
                readonly property var bins: window.gallery.moveBins("SPY")
                width: parent.width - 32
                x: 16
                spacing: 28

                Section {
                    title: "Lines over rows, styled by type: QQQ's last 90 days (100 = the first) and its three most frequent 30-day moves; click a line to dim the others"
                    GrammarSeriesChart {
                        width: parent.width
                        height: 400
                        rows: window.gallery.priceScenarios("QQQ")
                        xField: "dayOffset"
                        yField: "price"
                        groupField: "label"
                        styleField: "type"
                        styles: ({
                            "historical": { "color": Theme.colorScheme.primary, "width": 2 },
                            "prediction_bullish": { "color": Qt.alpha(Theme.tints.gain, 0.7), "width": 1 },
                            "prediction_bearish": { "color": Qt.alpha(Theme.tints.loss, 0.7), "width": 1 }
                        })
                        xLabels: GrammarSeriesChartItem.DaysFromToday
                        yDecimals: 0
                        ruleAt: 0
                        unselectedAlpha: 50
                        tooltipFields: ["label", "priceText"]
                    }
                }
                Section {
                    title: "Lines with points per code: SPY's, QQQ's and IWM's first 30 days of each year, in year order"
                    GrammarSeriesChart {
                        width: parent.width
                        height: 400
                        rows: window.gallery.yearStartMoves(["SPY", "QQQ", "IWM"])
                        xField: "index"
                        yField: "close"
                        groupField: "code"
                        colors: Theme.graphColors
                        lineWidth: 0.5
                        showPoints: true
                        crosshair: true
                        tooltipFields: ["ticker", "Change"]
                    }
                }
                Section {
                    title: "Histogram: SPY's 30-day moves in bins of 2 %, two-line labels; tap a bar to raise it"
                    GrammarBarChart {
                        width: parent.width
                        height: 400
                        barWidth: 50
                        chartData: seriesPage.bins.bars
                        barLabels: seriesPage.bins.labels
                        valueMax: seriesPage.bins.max
                        selectOnTap: true
                    }
                }
                Section {
                    title: "Dodged bars: a group per metric side by side within each year, per-cent labels (none on 0)"
                    GrammarBarChart {
                        width: parent.width
                        height: 300
                        chartData: ["Revenue", "Net Income", "EPS"].flatMap((metric, m) => ["Y1", "Y2", "Y3"].map(
                            (year, y) => ({ name: year, group: metric, value: m === 2 && y === 1 ? 0 : 12 - 5 * m + 3 * y })))
                        groupColors: Theme.graphColors
                        percentLabels: true
                    }
                }
                Section {
                    title: "Two value scales: price targets (left) and the day's price (right), days on the time axis"
                    GrammarLineChart {
                        width: parent.width
                        height: 300
                        chartData: [5, 19, 40, 62, 80, 101].map((day, i) => ({
                            date: new Date(2024, 2, day), name: "priceTarget", value: 180 + 9 * i, realPrice: 1.1 + 0.05 * i * i }))
                        colors: [Theme.colorScheme.primary]
                        hideArea: true
                        secondaryValueKey: "realPrice"
                        dateLabels: true
                    }
                }
            }
        }
}
}
