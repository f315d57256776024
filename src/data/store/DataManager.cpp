/*
 * Keeps one registry of models and carries each bulk operation to its assemblies: reading, writing
 * and deleting local data, uploading, and switching the upload queues. LoadData takes its data
 * from the server after SignIn, or from the device when nobody is signed in or the download fails,
 * and both routes end in the same handler. SignIn prepares the queues, LoadData enables them, and
 * SignOut disables them before it forgets the user. Uploads and downloads both leave through
 * SendAs and have their replies judged by DataOf.
 */
#include "data/store/DataManager.h"

#include "engine/host/Application.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/Static.h"

namespace Oxbow::DataCenter {

using namespace Engine;

namespace {

// Sends the request as its last step, so the body has to be in place before this is called.
void SendAs(const std::string& token, HttpRequest& request) {
    request.SetHeader("client-version", Application::Version());
    request.SetHeader("Content-Type", "application/json");
    request.SetHeader("Authorization", "Bearer " + token);
    request.Send();
}

/// The reply's data when it reports success. A reply that is no envelope is a failure like any other.
// Mends a sign-in that never ends: a reply that does not parse would end the handler before the load calls back.
std::optional<JsonObject> DataOf(const Ref<HttpResponse>& response) {
    const std::optional<Json> reply = response ? Json::TryParse(response->Body) : std::nullopt;
    if (!reply || !((*reply)["code"] == Json(DataInfo::Success))) return std::nullopt;
    const Json& data = (*reply)["data"];
    // A success without an object in "data" gives an empty object, not nothing, so an upload whose
    // reply carries only the code still counts as done.
    return data.IsObject() ? data.AsObject() : JsonObject();
}

}  // namespace

Ref<DataManager> DataManager::I() {
    static Static<Ref<DataManager>> instance;
    if (!*instance) *instance = New<DataManager>();
    return *instance;
}

Ref<IPlantCreator> DataManager::PlantCreator() {
    // The default is made on first use and then kept. CreateModel asks for the creator each time,
    // so a replacement has to be set before the models it should serve are created.
    if (!_plantCreator) _plantCreator = New<DefaultPlantCreator>();
    return _plantCreator;
}

Ref<DataModel> DataManager::CreateModel(const Type& type, const std::string& name) {
    const auto assemble = New<AssembleDB>(type, this, PlantCreator()->CreateStoragePlant(name), name);
    // Filed under DBName() because `name` may be empty, as it is by default in Create.
    _assembles.Add(assemble->DBName(), assemble);
    return assemble->GetData();
}

void DataManager::WalkRegistry(const std::function<void(IAssemble&)>& visit) {
    // The registry itself, so that a model registered on the way is visited too; each step holds its own handle.
    for (auto entry = _assembles.begin(); entry != _assembles.end(); ++entry) {
        const auto assemble = entry->Value;
        visit(*assemble);
    }
}

void DataManager::LoadLocalData() {
    for (const auto& assemble : _assembles.Values()) assemble->ReadLocalData();
}

void DataManager::InitLocalDataAll() {
    WalkRegistry([](IAssemble& assemble) { assemble.InitLocalData(); });
}

void DataManager::WriteLocalDataAll() {
    WalkRegistry([](IAssemble& assemble) { assemble.WriteLocalData(); });
}

void DataManager::DelLocalDataAll() {
    WalkRegistry([](IAssemble& assemble) { assemble.DelLocalData(); });
}

void DataManager::SignIn(const std::string& token, const std::string& userid) {
    _logined = true;
    _token = token;
    _userId = userid;
    // Reaches only the models registered by now, so create them before signing in.
    for (const auto& assemble : _assembles.Values()) assemble->GetServer()->InitQueue(userid);
}

void DataManager::SignOut() {
    // Has to come before `_logined` is cleared: DequeueDisable returns at once when signed out,
    // which would leave the queues running.
    DequeueDisable();
    _logined = false;
    _token.clear();
    _userId.clear();
}

void DataManager::LoadData(Action<> callback) {
    const Downloaded finish = Bind(this, [this, callback](const std::optional<JsonObject>& data) {
        if (data) {
            LoadRemoteData(*data);
        } else {
            LoadLocalData();
        }
        callback.Invoke();
        // Uploads start only after the data is in place and the caller has been told. If the
        // callback signs out, this call does nothing.
        DequeueEnabled();
    });
    if (_logined) {
        HttpGet(finish);
    } else {
        // Signed out, the whole load, callback included, finishes before LoadData returns.
        finish(std::nullopt);
    }
}

void DataManager::LoadRemoteData(const JsonObject& data) {
    for (const auto& assemble : _assembles.Values()) {
        // Local values are read first, so a model that the reply leaves out or gives as null still
        // ends up with its device data.
        assemble->ReadLocalData();
        const Json* document = data.Find(assemble->DBName());
        // Mends a stall: a null model would throw out of the reply's handler, so the load's callback never ran.
        if (document && !document->IsNull()) assemble->RemoteToLocalData(document->ToString());
    }
}

void DataManager::DequeueEnabled() {
    if (!_logined) return;
    for (const auto& assemble : _assembles.Values()) assemble->GetServer()->DequeueEnabled();
}

void DataManager::DequeueDisable() {
    if (!_logined) return;
    for (const auto& assemble : _assembles.Values()) assemble->GetServer()->DequeueDisable();
}

void DataManager::UploadDataAllToRemote() {
    for (const auto& assemble : _assembles.Values()) assemble->LocalToRemoteData();
}

void DataManager::UploadDataAllToRemoteOnce(Action<bool> cbFinish) {
    JsonObject body;
    // Each model goes in whole under its own name, and all travel in one request, unlike Post,
    // which sends single keys.
    for (const auto& [name, assemble] : _assembles) body.Add(name, ToJson(assemble->GetLocalDataAll()));
    PostBody(body, std::move(cbFinish));
}

Ref<HttpRequest> DataManager::Post(const std::string& dbName, const Ref<DataInfo>& info, Action<bool> cbFinish) {
    JsonObject body;
    // Keys are qualified by model: key "Level" of model "Player" is sent as "Player.Level".
    for (const auto& [key, value] : info->data) body.Add(dbName + "." + key, value);
    return PostBody(body, std::move(cbFinish));
}

Ref<HttpRequest> DataManager::PostBody(const Json& body, Action<bool> cbFinish) {
    auto request = HttpManager::Post(_urlHot, [cbFinish](Ref<HttpRequest>, Ref<HttpResponse> response) {
        cbFinish.Invoke(DataOf(response).has_value());
    });
    request->Body = body.Write();
    SendAs(_token, *request);
    return request;
}

// Uses the given token for this request only; the stored one stays as it is.
Ref<HttpRequest> DataManager::HttpGet(const std::string& token, Downloaded cbFinish) {
    auto request = HttpManager::Get(
        _urlHot, [cbFinish](Ref<HttpRequest>, Ref<HttpResponse> response) { cbFinish.Invoke(DataOf(response)); });
    SendAs(token, *request);
    return request;
}

}  // namespace Oxbow::DataCenter
