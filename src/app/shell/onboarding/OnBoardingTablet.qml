import Ozel.Shell

OnBoardingOverlay {
    large: true
}
