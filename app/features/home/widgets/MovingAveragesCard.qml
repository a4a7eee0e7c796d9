import QtQuick
import QtQuick.Layouts
import Orvantis

// The moving-averages card: its own header, the title over the choice of 50 or 200 days.
HomeMarketCard {
    id: card

    CompanyDetailTabHeader {
        objectName: "movingAveragesHeader"
        Layout.fillWidth: true
        title: card.title
    }
    SegmentedControl {
        objectName: "daysControl"
        segments: ["50", "200"]
        currentIndex: card.cubit.state.selectedDaysMA === "50" ? 0 : 1
        onSelected: (index) => card.cubit.selectMADays(index === 0 ? 50 : 200)
    }
}
