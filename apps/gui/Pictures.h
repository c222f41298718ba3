// Pictures of the toolbar buttons (16 x 15) and of the event types (16 x 16), as XPM text.
#pragma once

extern const char* const kPictureNew[];
extern const char* const kPictureOpen[];
extern const char* const kPictureSave[];
extern const char* const kPictureCut[];
extern const char* const kPictureCopy[];
extern const char* const kPicturePaste[];
extern const char* const kPicturePrint[];
extern const char* const kPictureAbout[];
extern const char* const kPictureEventError[];
extern const char* const kPictureEventWarning[];
extern const char* const kPictureEventInformation[];
extern const char* const kPictureApplication[];
