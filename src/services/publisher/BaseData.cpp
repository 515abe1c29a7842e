/*
 * Fills in the common part of a request from the device, the app, the consent state and the
 * running core. The times and the order number are those of the moment of the call, so it belongs
 * close to the making of the request.
 */
#include "services/publisher/BaseData.h"

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/host/System.h"
#include "services/device/AppInfo.h"
#include "services/publisher/Consent.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/RemoteConfig.h"
#include "services/publisher/Utils.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr const char* SdkVersion = "1.0.0";

// The sign is written apart, so that the parts are those of a positive span: three and a half
// hours behind gives "-03:30:00", two hours ahead "02:00:00" with no plus.
std::string TimezoneOffset() {
    const int64_t ticks = Calendar::LocalOffsetTicks(Calendar::DeviceTicks());
    const TimeSpan size = TimeSpan::FromTicks(std::abs(ticks));
    return fmt::format("{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "", size.Hours(), size.Minutes(), size.Seconds());
}

}  // namespace

void BaseData::FillBaseData(int64_t sessionID) {
    bundle = device::AppInfo::Identifier;
    app_version = device::AppInfo::Version();
    build_number = device::AppInfo::BuildNumber;
    sdk_version = pallux_version = SdkVersion;

    device_model = "desktop";
    device_cpu_arch = System::CpuArchitecture();
    os_version = System::OsVersion();
    locale = System::Locale();
    // "en_US" gives "en". Without an underscore the whole locale is kept.
    lang = locale.substr(0, locale.find('_'));
    timezone_offset = TimezoneOffset();

    create_date = Utils::Timestamp();
    real_time_since_start_up = static_cast<float>(Time::Real());
    session_id = sessionID;
    user_tag = RemoteConfig::GetInstance().userTag;
    consent_status = IdfaConsentResult::GetInstance().Status();

    const Ref<OlvendCore> core = OlvendCore::Instance();
    // Without a core, the ids, install times and order keep the values they had.
    if (!core) return;
    real_session_id = core->launchTime;
    first_install_time = install_time = core->firstInstallTime;
    idfv = user_id = olvend_id = core->userId;
    adid = core->adid;
    order = core->NextRequestOrder();
}

}  // namespace OlvendSDK
