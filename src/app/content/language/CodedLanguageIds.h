/*
 * Gives a name that the compiler can check to the text ids that code passes to a lookup such as
 * Language::GetText. Each constant is spelled like its value, and the value is the key in the
 * language file, so a change here needs the same change there. A key the file lacks brings no
 * error from GetText, only an empty text. The lookup compares exactly, including case and
 * underscores.
 */
#pragma once

/// The ids of the texts that code looks up. The scenes use further ids of the language file.
namespace OZEL::CodedLanguageIds {

inline constexpr auto yes = "yes";
// The digit belongs to the key, so a plain "no" would ask for another text.
inline constexpr auto no1 = "no1";
// `delete` is a C++ keyword and cannot name a constant, so the capital must stay. It is part of
// the key too.
inline constexpr auto Delete = "Delete";
inline constexpr auto Remove = "Remove";
// Seven update errors follow, each as a pair: the id itself and the same id with "Cancel" at its
// end.
inline constexpr auto updateErrorNoConnection = "updateErrorNoConnection";
inline constexpr auto updateErrorNoConnectionCancel = "updateErrorNoConnectionCancel";
inline constexpr auto updateErrorNotFound = "updateErrorNotFound";
inline constexpr auto updateErrorNotFoundCancel = "updateErrorNotFoundCancel";
inline constexpr auto updateErrorNoNetworkConnection = "updateErrorNoNetworkConnection";
inline constexpr auto updateErrorNoNetworkConnectionCancel = "updateErrorNoNetworkConnectionCancel";
inline constexpr auto updateErrorNetworkConnectionLost = "updateErrorNetworkConnectionLost";
inline constexpr auto updateErrorNetworkConnectionLostCancel = "updateErrorNetworkConnectionLostCancel";
inline constexpr auto updateErrorTimeout = "updateErrorTimeout";
inline constexpr auto updateErrorTimeoutCancel = "updateErrorTimeoutCancel";
inline constexpr auto updateErrorDiskFull = "updateErrorDiskFull";
inline constexpr auto updateErrorDiskFullCancel = "updateErrorDiskFullCancel";
inline constexpr auto updateErrorUnknown = "updateErrorUnknown";
inline constexpr auto updateErrorUnknownCancel = "updateErrorUnknownCancel";
// The same seven errors once more, with "initialUpdate" in place of "update" and without a
// "Cancel" twin.
inline constexpr auto initialUpdateErrorNoConnection = "initialUpdateErrorNoConnection";
inline constexpr auto initialUpdateErrorNotFound = "initialUpdateErrorNotFound";
inline constexpr auto initialUpdateErrorNoNetworkConnection = "initialUpdateErrorNoNetworkConnection";
inline constexpr auto initialUpdateErrorNetworkConnectionLost = "initialUpdateErrorNetworkConnectionLost";
inline constexpr auto initialUpdateErrorTimeout = "initialUpdateErrorTimeout";
inline constexpr auto initialUpdateErrorDiskFull = "initialUpdateErrorDiskFull";
inline constexpr auto initialUpdateErrorUnknown = "initialUpdateErrorUnknown";
inline constexpr auto retry = "retry";
inline constexpr auto cancel = "cancel";
inline constexpr auto close = "close";
inline constexpr auto audioNotFound = "audioNotFound";
inline constexpr auto feedbackAskDelete = "feedbackAskDelete";
inline constexpr auto feedbackBeforeQuit = "feedbackBeforeQuit";
inline constexpr auto saveChanges = "saveChanges";
inline constexpr auto publicationsUpdateAvailable = "publicationsUpdateAvailable";
inline constexpr auto makePublicationsUpdateBeforeBookUpdate = "makePublicationsUpdateBeforeBookUpdate";
inline constexpr auto publicationDownloadInfo = "publicationDownloadInfo";
inline constexpr auto download = "download";
inline constexpr auto resetLearingCards = "resetLearingCards";
inline constexpr auto resetLearingCardsAll = "resetLearingCardsAll";
inline constexpr auto videoInformationMissing = "videoInformationMissing";
inline constexpr auto videoUnknownError = "videoUnknownError";
// The ids that begin with "fb" or "rc" mix capitals, digits and underscores, as in
// fbCardsAllIn_D_or_E, and are matched character by character.
inline constexpr auto fbLearnCardsFeedbackOnly1Checked = "fbLearnCardsFeedbackOnly1Checked";
inline constexpr auto fbCardsCheckedLess10 = "fbCardsCheckedLess10";
inline constexpr auto fbCardsChecked10Known60 = "fbCardsChecked10Known60";
inline constexpr auto fbCardsAllIn_D_or_E = "fbCardsAllIn_D_or_E";
inline constexpr auto rcStillCardsIn_A_or_B = "rcStillCardsIn_A_or_B";
inline constexpr auto rcStillCardsIn_B = "rcStillCardsIn_B";
inline constexpr auto rcAllCardsIn_C_D_or_E = "rcAllCardsIn_C_D_or_E";
inline constexpr auto rcAllCardsIn_D_or_E = "rcAllCardsIn_D_or_E";
inline constexpr auto rcAllCardsIn_E = "rcAllCardsIn_E";
// This id and goToStore each exist with the endings Android and IOS, so the caller has to pick the
// one for its platform.
inline constexpr auto publicationRequiresAppUpdateAndroid = "publicationRequiresAppUpdateAndroid";
inline constexpr auto publicationRequiresAppUpdateIOS = "publicationRequiresAppUpdateIOS";
inline constexpr auto goToStoreIOS = "goToStoreIOS";
inline constexpr auto goToStoreAndroid = "goToStoreAndroid";
inline constexpr auto notNow = "notNow";
inline constexpr auto pleaseEnableCameraPermission = "pleaseEnableCameraPermission";

} // namespace OZEL::CodedLanguageIds
