#include "common/schema.h"

QStringList schemaProducts()
{
    return {};
}
