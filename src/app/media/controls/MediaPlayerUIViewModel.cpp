/*
 * Formats play times and bundles the view model changes that belong together, so that players need
 * not set each property singly.
 */
#include "app/media/controls/MediaPlayerUIViewModel.h"

namespace VONK::Library::Media {

QString FormatPlayTime(double seconds)
{
    // The fraction is cut off, not rounded: 75.9 becomes 75 and reads "1:15", and 3725 reads
    // "62:05", without hours.
    const auto whole = qint64(seconds);
    return QString("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'));
}

void MediaPlayerUIViewModel::ShowPlaying(bool playing)
{
    SetShowPlayButton(!playing);
    SetShowPauseButton(playing);
}

void MediaPlayerUIViewModel::ShowNothingToOperate()
{
    SetShowPlayButton(false);
    SetShowPauseButton(false);
    SetShowProgressBar(false);
}

void MediaPlayerUIViewModel::ShowTimes(double position, double length)
{
    SetCurrentPlayPosition(position);
    SetLabelLeftText(FormatPlayTime(position));
    SetLabelRightText(FormatPlayTime(length));
}

} // namespace VONK::Library::Media
