#include "app/models/common/record_fields.h"

#include "app/core/errors.h"

namespace RecordFields
{

Json objectValue(const Json &object, std::string_view key)
{
    const Json &value = JsonField::get(object, key);
    if (!value.is_object())
        throw TypeError("\"" + std::string(key) + "\": expected an object, got " + value.type_name());
    return value;
}

void readIdentity(const Json &object, BaseModel &record, std::string_view recordName)
{
    JsonField::requireObject(object, recordName);
    record.id = JsonField::text(object, "id");
    record.createdAt = JsonField::dateTimeOrNow(object, "createdAt");
    record.updatedAt = JsonField::dateTimeOrNow(object, "updatedAt");
}

void writeIdentity(Json &out, const BaseModel &record)
{
    out["id"] = JsonValue::of(record.id);
    out["createdAt"] = JsonValue::of(record.createdAt);
    out["updatedAt"] = JsonValue::of(record.updatedAt);
}

} // namespace RecordFields
