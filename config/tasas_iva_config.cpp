#include "config/tasas_iva_config.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QStringList>

namespace morvel {

namespace {

const QString kDolar = QStringLiteral("$");
const QString kTasaDolar = QStringLiteral("El registro seleccionado es una tasa del dólar: se modifica en el formulario del dólar");

QVariant fecha_o_nulo(const std::optional<QDate>& d) {
    return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate));
}

// The letter of the row, or nullopt when there is none.
std::optional<QString> letra_guardada(int id) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipoiva FROM iva WHERE id = ?"), {id});
    if (rs.eof()) return std::nullopt;
    return rs.texto(QStringLiteral("tipoiva"));
}

}  // namespace

const QStringList& letras_iva() {
    static const QStringList letras{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                    QStringLiteral("D")};
    return letras;
}

std::vector<TasaIva> leer_tasas_iva(Conexion& c) {
    std::vector<TasaIva> tasas;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT tipoiva, fechad, fechah, valor, id FROM iva ORDER BY id"));
    for (; !rs.eof(); rs.siguiente()) {
        TasaIva t;
        t.id = rs.entero(QStringLiteral("id"));
        t.letra = rs.texto(QStringLiteral("tipoiva"));
        t.desde = rs.fecha(QStringLiteral("fechad"));
        if (!rs.nulo(QStringLiteral("fechah"))) t.hasta = rs.fecha(QStringLiteral("fechah"));
        t.valor = rs.doble(QStringLiteral("valor"));
        tasas.push_back(t);
    }
    return tasas;
}

QString validar_tasa_iva(int id, const QString& letra) {
    if (letra.isEmpty()) return QStringLiteral("Debe especificar un tipo de IVA");
    if (!letras_iva().contains(letra)) return QStringLiteral("Debe especificar un tipo de IVA");
    if (id != 0) {
        const std::optional<QString> guardada = letra_guardada(id);
        if (guardada && *guardada == kDolar) return kTasaDolar;
    }
    return {};
}

int guardar_tasa_iva(const TasaIva& t) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        int id = t.id;
        if (id != 0) {
            const std::optional<QString> guardada = letra_guardada(id);
            if (guardada && *guardada == kDolar) throw ErrorBD(kTasaDolar);
            c.ejecutar(QStringLiteral("UPDATE iva SET valor = ?, tipoiva = ?, fechad = ?, fechah = ? WHERE id = ?"),
                       {t.valor, t.letra, t.desde, fecha_o_nulo(t.hasta), id});
        } else {
            c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, fechah, valor) VALUES (?, ?, ?, ?)"),
                       {t.letra, t.desde, fecha_o_nulo(t.hasta), t.valor});
            id = int(c.ultimo_id());
        }
        return id;
    });
}

void eliminar_tasa_iva(int id) { conexion().ejecutar(QStringLiteral("DELETE FROM iva WHERE id = ?"), {id}); }

}  // namespace morvel
