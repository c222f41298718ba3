// Pictures of the toolbar buttons (16 x 15), of the event types, of the report tree and of the network tree
// (16 x 16), as XPM text.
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
extern const char* const kPictureReportFindings[];
extern const char* const kPictureReportProduct[];
extern const char* const kPictureReportDerivation[];
extern const char* const kPictureNetwork[];
extern const char* const kPictureDomain[];
extern const char* const kPictureServer[];
extern const char* const kPictureEventLog[];
extern const char* const kPictureNetworkOpened[];
