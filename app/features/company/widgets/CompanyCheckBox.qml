import QtQuick
import Orvantis

// A company row's watchlist mark.
AppCheckBox {
    property string ticker

    objectName: "companyCheckBox"
    Accessible.name: "Watch " + ticker
}
