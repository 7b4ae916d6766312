import Ozel.Shell

OnBoardingOverlay {
    large: false
}
