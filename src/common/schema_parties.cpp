#include "common/schema.h"

QStringList schemaParties()
{
    return {};
}
