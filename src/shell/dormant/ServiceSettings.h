/*
 * Declares settings records and a bare scene component, each described to Boost.Describe. Each
 * record passes itself to its base as the template argument, which gives it an asset slot of its
 * own behind `Instance()`, null until an asset of that type is loaded.
 */
#pragma once

#include "shell/singletons/SingletonMonoBehavior.h"
#include "shell/singletons/SingletonScriptableObject.h"

namespace velmora {

// Settings of the outside services. The game reads none of them.

struct IAPSetting : SingletonScriptableObject<IAPSetting> {};
BOOST_DESCRIBE_STRUCT(IAPSetting, (), ())

struct FirebaseSetting : SingletonScriptableObject<FirebaseSetting> {};
BOOST_DESCRIBE_STRUCT(FirebaseSetting, (), ())

struct AdSetting : SingletonScriptableObject<AdSetting> {};
BOOST_DESCRIBE_STRUCT(AdSetting, (), ())

BOOST_DEFINE_ENUM_CLASS(SendEmailType, ByDefaultApp, BySMTPServer)
BOOST_DEFINE_ENUM_CLASS(RatingType, Default)

struct GeneralSetting : SingletonScriptableObject<GeneralSetting> {
    bool isDevelopmentBuild = false;
    SendEmailType sendEmailType = SendEmailType::ByDefaultApp;
    std::string feedbackAddress, feedbackSubject;
    RatingType ratingType = RatingType::Default;
};
// Reflection sees just the fields listed here, so one added to the struct must be added here too.
BOOST_DESCRIBE_STRUCT(GeneralSetting, (),
                      (isDevelopmentBuild, sendEmailType, feedbackAddress, feedbackSubject, ratingType))

/// Holds a place in the scene, and reads no remote value.
class EmptyRemoteConfigController : public SingletonMonoBehavior<EmptyRemoteConfigController> {
    BOOST_DESCRIBE_CLASS(EmptyRemoteConfigController, (SingletonMonoBehavior<EmptyRemoteConfigController>), (), (), ())
};

}  // namespace velmora
