#include "app/agenda.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/valores.h"

#include <vector>

namespace morvel {

int renovar_agenda_usuario(Conexion& c, const QString& usuario) {
    struct Fila {
        QVariant id;
        QVariant inicio;
    };
    std::vector<Fila> filas;
    try {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT agenda.* FROM agenda INNER JOIN age_usuario ON agenda.age_id = age_usuario.au_id "
                                "WHERE age_usuario.au_us = ? AND age_usuario.au_pu IS NULL"),
                 {usuario});
        const QDateTime ya = ahora();
        for (; !rs.eof(); rs.siguiente()) {
            if (rs.entero(QStringLiteral("age_rep")) != 1) continue;
            const QVariant cad = rs.campo(QStringLiteral("age_cad"));
            if (!cad.isNull() && !(a_fecha_hora(cad) > ya)) continue;
            filas.push_back({rs.campo(QStringLiteral("age_id")), rs.campo(QStringLiteral("age_ini"))});
        }
    } catch (const std::exception&) {
        return 0;
    }
    int agregadas = 0;
    for (const Fila& f : filas) {
        // An occurrence already renewed at an earlier login is rejected by the key: skip it.
        if (c.intentar(QStringLiteral("INSERT INTO age_usuario (au_id, au_us, au_fi, au_ff) VALUES (?, ?, ?, ?)"),
                       {f.id, usuario, f.inicio, hoy()}))
            ++agregadas;
    }
    return agregadas;
}

}  // namespace morvel
