// The positions of the document columns that the receivables and payables summaries both read,
// found once per query (a read by name looks the name up for every value).
#pragma once

#include "core/db/recordset.h"

namespace morvel {

struct PosicionesDocumento {
    int tipo_doc, numero, tipo, codcli, razonsocial, fecha_emision, fecha_vence, fecha_iva, fecha_islr, total, ret, ret_islr, ret_iva;
    explicit PosicionesDocumento(const Recordset& rs)
    {
        const auto en = [&](const char* nombre) { return rs.posicion_campo(nombre); };
        tipo_doc = en("tipo_doc");
        numero = en("numero");
        tipo = en("tipo");
        codcli = en("codcli");
        razonsocial = en("razonsocial");
        fecha_emision = en("fecha_emision");
        fecha_vence = en("fecha_vence");
        fecha_iva = en("fecha_iva");
        fecha_islr = en("fecha_islr");
        total = en("total");
        ret = en("ret");
        ret_islr = en("ret_islr");
        ret_iva = en("ret_iva");
    }
};

}  // namespace morvel
