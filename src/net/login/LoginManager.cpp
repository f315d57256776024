#include "net/login/LoginManager.h"

#include "base/Text.h"
#include "battle/GameManager.h"
#include "battle/LevelCreator.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "data/DB.h"
#include "data/store/DataManager.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/assets/SceneManager.h"
#include "engine/host/Application.h"
#include "engine/host/Guard.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/tween/Tweens.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/events/SevenDaysActivityManager.h"
#include "meta/store/daily/DailySpecialManager.h"
#include "meta/tutorials/TutorialsManager.h"
#include "net/http/CodeErrorEnum.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginHelpers.h"
#include "platform/analytics/LogEvent.h"
#include "script/LuaBridges.h"
#include "script/LuaManager.h"

namespace App::Authentication {

namespace {

constexpr float ReconnectLoginTimeout = 10;
constexpr const char* UserDataCommand = "appGetUserData";

}  // namespace

std::string LoginManager::Token() const {
    return Preferences::GetString(LoginTokenKey);
}

void LoginManager::SetToken(const std::string& token) {
    Preferences::SetString(LoginTokenKey, token);
}

LoginPlatformType LoginManager::LoginType() const {
    return static_cast<LoginPlatformType>(Preferences::GetInt(LoginTypeKey));
}

void LoginManager::SetLoginType(LoginPlatformType type) {
    Preferences::SetInt(LoginTypeKey, static_cast<int>(type));
}

void LoginManager::SaveToken(const std::string& token) {
    HttpManager::SetToken(token);
    SetToken(token);
}

void LoginManager::ResetLoginInfo() {
    SetLoginType(LoginPlatformType::None);
    SaveToken("");
}

void LoginManager::Login(Action<> onSucceed, Action<> onReconnectClose, Action<int> onFailed, bool maskEnable,
                         bool reconnectEnable, float timeout, const std::string& tag) {
    const auto fetch = Bind(this, [=, this] {
        const auto request = GetUserData();
        request->SetMaskEnable(maskEnable)->SetReconnectEnable(reconnectEnable);
        // Unanswered, the start-up would never reach its login screen when the player data cannot be had.
        if (tag == StartUpTag) {
            request->OnFailure = [failed = request->OnFailure, onReconnectClose](int code) {
                failed.InvokeSafe(code);
                onReconnectClose.InvokeSafe();
            };
            request->OnCloseReconnection = [closed = request->OnCloseReconnection, onReconnectClose] {
                closed.InvokeSafe();
                onReconnectClose.InvokeSafe();
            };
        }
        FinishWhenUnanswered(*request, maskEnable, reconnectEnable);
    });
    Login(tag, std::move(onSucceed), maskEnable, reconnectEnable, timeout, fetch, onReconnectClose,
          std::move(onFailed));
}

void LoginManager::ReconnectLogin(Action<> onLoginCallback, bool maskEnable, const std::string& tag) {
    Login(tag, std::move(onLoginCallback), maskEnable, maskEnable, ReconnectLoginTimeout,
          Bind(this, &LoginManager::ExecuteLoginActions), {}, {});
}

void LoginManager::Login(const std::string& tag, Action<> onLoginCallback, bool maskEnable, bool reconnectEnable,
                         float timeout, Action<> onSucceed, Action<> onReconnectClose, Action<int> onFailed) {
    _onLoginActions.Set(tag, std::move(onLoginCallback));
    if (std::exchange(_loggingIn, true)) return;
    if (LoginType() != LoginPlatformType::None && Token().empty()) {
        // Nothing is sent; the callback stays for a later login.
        _loggingIn = false;
        return onFailed.InvokeSafe(static_cast<int>(HttpLibrary::CodeErrorEnum::TokenVerifyFailure));
    }
    const auto request = HttpLoginInternal(std::move(onSucceed), maskEnable, reconnectEnable, timeout);
    request->OnFailure = Bind(this, [this, onFailed](int code) {
        RemoveLoginActions();
        onFailed.InvokeSafe(code);
    });
    request->OnBeforeReconnection = Bind(this, &LoginManager::AllowAnotherLogin);
    request->OnCloseReconnection = Bind(this, [this, onReconnectClose] {
        RemoveLoginActions();
        onReconnectClose.InvokeSafe();
    });
    FinishWhenUnanswered(*request, maskEnable, reconnectEnable);
}

// A request that offers the retry but has no mask ends its failure unanswered: the login it started would stay in
// progress for the rest of the run, and no login could be sent again. It ends quietly instead.
void LoginManager::FinishWhenUnanswered(HttpHolder& request, bool maskEnable, bool reconnectEnable) {
    if (maskEnable || !reconnectEnable) return;
    request.OnComplete = Bind(this, [this](const HttpLibrary::ResultInfo& result) {
        const bool replied = result.State == HttpLibrary::RequestState::Success &&
                             HttpLibrary::RequestData::TryParse(result.Response->Body).has_value();
        if (!replied) RemoveLoginActions();
    });
}

// The retried request is sent again as it was; meanwhile another caller may start a login of its own.
void LoginManager::AllowAnotherLogin() {
    _loggingIn = false;
}

Ref<HttpHolder> LoginManager::HttpLoginInternal(Action<> onSucceed, bool maskEnable, bool reconnectEnable,
                                                float timeout) {
    const std::string now = HttpLibrary::HttpUtils::GetTimeStamp10();
    const auto request = HttpManager::Instance()->Post(std::string(ServerConfig::UrlPrefix) + LoginServer::LoginUrl);
    request->SetMaskEnable(maskEnable)
        ->SetReconnectEnable(reconnectEnable)
        ->SetTimeout(timeout)
        ->SetCollectSignDataEnable(true);
    request->AddClientId()->AddRequestId(now)->AddTimestamp(now)->AddSolt()->AddHeader("bid",
                                                                                       LoginServer::BundleDigest());
    request->AddParameter({{"deviceId", SystemInfo::DeviceUniqueIdentifier()}, {"loginType", LoginType()}});
    request->AddSign(ServerConfig::LoginSecret())->AddToken(Token());
    request->OnSucceed = Bind(this, [this, onSucceed, self = Weak<HttpHolder>(request)](const Json& data) {
        if (Guard([&] { ApplyLoginReply(data); })) return onSucceed.InvokeSafe();
        // Counted as failed: a reply that cannot be applied would leave the login in progress for the whole run.
        if (const Ref<HttpHolder> request = self.Lock()) request->OnFailure.InvokeSafe(0);
    });
    HttpHolderExtends::Send(request, false);
    return request;
}

// The token comes first: a later key that cannot be read ends the reply there, with the new token kept.
void LoginManager::ApplyLoginReply(const Json& data) {
    if (const Json* token = data.Find("token")) SaveToken(token->IsString() ? token->AsString() : "");
    AuthenticationServerData record;
    LoginServer::ParseAuthenticationServerData(data, record);
    if (const Json* nation = data.Find("nation")) DB::Track->SetRegion(Strings::ToLower(nation->ToString()));
}

Ref<HttpHolder> LoginManager::GetUserData() {
    const auto request = HttpManager::Instance()->Command(UserDataCommand)->SetMaskEnable(true);
    request->OnSucceed = Bind(this, [this, self = Weak<HttpHolder>(request)](const Json& data) {
        if (!Guard([&] { ApplyUserData(data); })) {
            // Counted as failed: a reply that cannot be applied would leave the login in progress for the whole run.
            if (const Ref<HttpHolder> request = self.Lock()) request->OnFailure.InvokeSafe(0);
            return;
        }
        ExecuteLoginActions();
        DispatchEvent<UpdateUserDataEvent>();
    });
    request->OnFailure = Bind(this, [this](int) { RemoveLoginActions(); });
    request->OnBeforeReconnection = Bind(this, &LoginManager::AllowAnotherLogin);
    request->OnCloseReconnection = Bind(this, &LoginManager::RemoveLoginActions);
    HttpHolderExtends::Send(request, false);
    return request;
}

// Model by model: one that cannot be read ends it there, and the models before it stay applied and stored.
void LoginManager::ApplyUserData(const Json& data) {
    const auto& assembles = DataManager::I()->Assembles();
    for (const auto& [name, document] : data.AsObject()) {
        if (assembles.ContainsKey(name)) AssembleUserData(name, ParseModel(assembles[name]->DataType(), document));
    }
}

List<std::pair<std::string, Ref<Object>>> LoginManager::ReadUserData(const Json& data) {
    const auto& assembles = DataManager::I()->Assembles();
    List<std::pair<std::string, Ref<Object>>> models;
    for (const auto& [name, document] : data.AsObject()) {
        if (assembles.ContainsKey(name)) models.Add({name, ParseModel(assembles[name]->DataType(), document)});
    }
    return models;
}

void LoginManager::AssembleUserData(const std::string& name, const Ref<Object>& model) {
    const auto& assemble = DataManager::I()->Assembles()[name];
    assemble->SetData(model);
    assemble->WriteLocalData();
}

void LoginManager::LoadingLoginGetData(Action<> finish) {
    _onLoginActions.Set(StartUpTag, std::move(finish));
    GetUserData()->SetMaskEnable(true)->SetReconnectEnable(true);
}

// The callbacks are walked as a copy, so that one of them may start another login.
void LoginManager::ExecuteLoginActions() {
    // Each on its own: one that throws would otherwise keep the start-up from its login screen or drop the requests
    // after it unsent.
    for (const Action<>& callback : SetLoginFinish()) Guard([&] { callback.InvokeSafe(); });
}

void LoginManager::RemoveLoginActions() {
    for (const std::string& tag : _onLoginActions.Keys()) HttpManager::Instance()->Remove(tag);
    SetLoginFinish();
}

List<Action<>> LoginManager::SetLoginFinish() {
    _loggingIn = false;
    return std::exchange(_onLoginActions, {}).Values();
}

void LoginManager::LoginResult(bool result, Ref<AuthenticationServerData> authenticationData) {
    if (result) ReLoadDataStartGame(authenticationData);
}

void LoginManager::ReLoadDataStartGame(const Ref<AuthenticationServerData>& record) {
    // Only the token and the id go back; what the platform login's reply set stays.
    const auto goBack = [record] {
        HttpManager::SetToken(record->oldToken);
        DB::User->SetId(record->oldUid);
    };
    // A failure that went unheard would keep the new account's token over the old account's data.
    const auto request = HttpManager::Instance()->Command(UserDataCommand)->SetReconnectEnable(false);
    if (!record->token.empty()) request->AddToken(record->token);
    request->OnSucceed = Bind(this, [this, record, goBack](const Json& data) {
        // Read whole before any is applied: models applied in turn up to a damaged one would leave the former
        // account's local data partly the new account's.
        std::optional<List<std::pair<std::string, Ref<Object>>>> models;
        if (!Guard([&] { models = ReadUserData(data); })) return goBack();
        SetLoginType(record->loginType);
        SaveToken(record->token);
        for (const auto& [name, model] : *models) AssembleUserData(name, model);
        Restart();
    });
    request->OnFailure = [goBack](int) { goBack(); };
    request->OnCloseReconnection = goBack;
    HttpHolderExtends::Send(request);
}

void LoginManager::Logout() {
    LoginServer::ClickLogout(Bind(this, [this](bool success, Ref<AuthenticationServerData> record) {
        if (!success) return;
        const auto event = LogEvent::I()->Track("Account_Logout_Finish")->IsNew()->AddMaxChapter();
        event->Add("login_type", LoginServer::AnalyticsNameOf(record->loginType))->Send();
        LeaveAccount();
    }));
}

void LoginManager::DeleteAccount() {
    LoginServer::ClickAccountRemove(Bind(this, [this](bool success, Ref<AuthenticationServerData>) {
        if (success) LeaveAccount();
    }));
}

void LoginManager::LeaveAccount() {
    ClearData();
    ResetLoginInfo();
    Restart();
}

void LoginManager::ClearData() {
    TutorialsManager::ClearData();
    DataManager::I()->InitLocalDataAll();
    DataManager::I()->WriteLocalDataAll();
}

void LoginManager::Restart() {
    // Replies of the former account arriving after the restart would be merged into the next one's data.
    HttpManager::Instance()->AbortAll();
    // A login whose requests were just dropped would otherwise stay in progress, and no login could be sent again.
    SetLoginFinish();
    using App::GamePlay::GameManager;
    // A battle left in its slot would run on over the destroyed scene.
    if (IsServiceLive<GameManager>()) GameManager::Instance()->ClearGame();
    // The record has no owner, so the next account would be offered this one's battle.
    App::GamePlay::LevelCreator::ClearSavedGame();
    DB::Hero->InitialDataSetting();
    Tweens::KillAll();
    TimeManager::CancelInvokeAll();
    // The pending flush of stored preferences went with the delayed calls; the cleared account would wait for a pause.
    PlayerPrefsOperator::Save();
    App::Activity::DailyChallenge::DailyChallengeChapterManager::Instance()->ClearData();
    App::Activity::ActivityChapter::ActivityChapterManager::Instance()->ClearData();
    LuaScript::LuaAfterModuleUnlocked::Clear();
    DailySpecialManager::Instance()->ClearData();
    GameModule::SevenDaysActivity::SevenDaysActivityManager::Instance()->Destroy();
    LayerManager::Instance()->Dispose();
    LuaManager::Instance()->Dispose();
    SceneManager::LoadScene("Intro");
}

template <class T>
Ref<LoginHelper> LoginManager::CreateLoginHelper(const std::string& name) {
    return GameObject::Create(name, GetTransform())->AddComponent<T>();
}

Ref<LoginHelper> LoginManager::GetLoginHelper(LoginPlatformType platformType) {
    if (!_loginHelpers.ContainsKey(platformType)) {
        if (platformType == LoginPlatformType::Google)
            _loginHelpers.Add(platformType, CreateLoginHelper<GoogleHelper>("GoogleHelper"));
        if (platformType == LoginPlatformType::Apple)
            _loginHelpers.Add(platformType, CreateLoginHelper<AppleHelper>("AppleHelper"));
    }
    return _loginHelpers.GetOrDefault(platformType);
}

std::string LoginManager::EncryptMD5(const std::string& text) {
    return HttpLibrary::HttpUtils::MD5CryptoServiceProvider(text);
}

}  // namespace App::Authentication
