import QtQuick
import Orvantis

// Shimmers the skeleton parts under it (SkeletonBox and the painted skeletons) with one diagonal band
// in the theme's skeleton greys. The band runs from the first frame until the item goes.
SkeletonShimmer {
    dark: Theme.isDark
}
