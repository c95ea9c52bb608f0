#include "lines/certificados/certificados.h"

#include "core/db/busqueda_texto.h"
#include "core/entorno.h"
#include "core/db/conexion.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/sesion.h"

#include <QHash>

namespace morvel {

namespace {

using T = TipoColumnaCertificado;

// The value bound for a column: an empty text or date is written as NULL in a date column and as
// the empty text elsewhere; numbers as numbers.
QVariant valor_columna(const Certificado& c, const ColumnaCertificado& col)
{
    const QVariant v = c.valores.value(QLatin1String(col.nombre));
    switch (col.tipo) {
    case T::Texto:
        return v.isNull() ? QString() : v.toString();
    case T::Entero:
        return v.toLongLong();
    case T::Doble:
        return v.toDouble();
    case T::Fecha: {
        const QDate d = v.toDate();
        return d.isValid() && d.year() != 1900 ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
    }
    }
    return v;
}

}  // namespace

const QList<ColumnaCertificado>& columnas_certificado()
{
    static const QList<ColumnaCertificado> columnas{
        {"id", T::Texto},           {"plantilla", T::Entero},     {"tipo_doc", T::Texto},     {"nro_doc", T::Entero},
        {"empresa", T::Texto},      {"fecha_emision", T::Fecha},  {"factura1", T::Texto},     {"fecha_factura", T::Fecha},
        {"placa", T::Texto},        {"marca", T::Texto},          {"modelo", T::Texto},       {"ano_fab", T::Entero},
        {"serial_niv", T::Texto},   {"ano_mod", T::Entero},       {"serial_cha", T::Texto},   {"serial_mot", T::Texto},
        {"serial_car", T::Texto},   {"clase", T::Texto},          {"tipo", T::Texto},         {"uso", T::Texto},
        {"servicio", T::Texto},     {"color_pri", T::Texto},      {"color_sec", T::Texto},    {"nro_puesto", T::Entero},
        {"nro_ejes", T::Entero},    {"peso", T::Doble},           {"cap_carga", T::Texto},    {"pto_ent", T::Texto},
        {"pla_liq_gra", T::Texto},  {"fecha_planilla", T::Fecha}, {"fact_acq", T::Texto},     {"fecha_acq", T::Fecha},
        {"refeciv", T::Texto},      {"nro_homolo", T::Texto},     {"fec_homolo", T::Fecha},   {"fecha_finc", T::Fecha},
        {"asig_conc", T::Texto},    {"rif_conc", T::Texto},       {"propiedad", T::Texto},    {"consignado", T::Texto},
        {"rif_comp", T::Texto},     {"fact_comp", T::Texto},      {"nom_comp", T::Texto},     {"casa_comp", T::Texto},
        {"ave_comp", T::Texto},     {"urb_comp", T::Texto},       {"ciu_comp", T::Texto},     {"dis_comp", T::Texto},
        {"ent_comp", T::Texto},     {"cod_postal", T::Texto},     {"cod_area", T::Texto},     {"tel_hab", T::Texto},
        {"cod_area2", T::Texto},    {"tel_trab", T::Texto},       {"emp_seguro", T::Texto},   {"nro_poliza", T::Texto},
        {"fec_vtopol", T::Texto},   {"rese_dom", T::Texto},       {"observaciones", T::Texto}, {"rif_res", T::Texto},
        {"nro_cert", T::Texto},     {"imp_conc", T::Entero},      {"fecha_comp", T::Fecha},   {"puerto", T::Texto},
        {"dua", T::Texto},          {"fecha_dua", T::Fecha},      {"tcombustible", T::Texto}, {"drueda", T::Entero},
        {"idmoto", T::Entero},      {"idcolor", T::Entero},       {"nro_cinta", T::Entero},
    };
    return columnas;
}

QString crear_certificado(const QString& tipo, qlonglong numero, const CompradorCertificado& comprador)
{
    const QString id = nuevo_uuid();
    if (id.isEmpty())
        return {};
    conexion().ejecutar(QStringLiteral("INSERT INTO certificado (id, tipo_doc, nro_doc, rif_comp, nom_comp, ave_comp, plantilla, "
                                       "fecha_planilla, ano_fab, ano_mod, nro_puesto, nro_ejes, peso, cap_carga) "
                                       "VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, 0, 0, 0, 0, '0')"),
                        {id, tipo, numero, comprador.tipo + QLatin1Char('-') + comprador.codigo, comprador.nombre,
                         comprador.direccion, hoy()});
    return id;
}

QString certificado_de_documento(const QString& tipo, qlonglong numero, const CompradorCertificado& comprador)
{
    const QStringList ids = certificados_documento(tipo, numero, {});
    if (!ids.isEmpty())
        return ids.first();
    return crear_certificado(tipo, numero, comprador);
}

QStringList certificados_documento(const QString& tipo, qlonglong numero, const QString& excepto)
{
    QStringList ids;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id FROM certificado WHERE tipo_doc = ? AND nro_doc = ? AND id <> ?"),
             {tipo, numero, excepto.isEmpty() ? QStringLiteral("") : excepto});
    for (; !rs.eof(); rs.siguiente())
        ids << rs.texto(QStringLiteral("id"));
    return ids;
}

std::optional<Certificado> consultarCertificado(const QString& id, bool fechas_guardadas)
{
    Recordset rs;
    abrir_procedimiento_certificados(rs, conexion(), "consultarCertificado", {id});
    if (rs.eof())
        return std::nullopt;
    Certificado c;
    for (const auto& col : columnas_certificado()) {
        const QString n = QLatin1String(col.nombre);
        switch (col.tipo) {
        case T::Texto: c.valores.insert(n, rs.texto(n)); break;
        case T::Entero: c.valores.insert(n, rs.nulo(n) ? 0 : rs.entero(n)); break;
        case T::Doble: c.valores.insert(n, rs.doble(n)); break;
        case T::Fecha: {
            const QDate d = rs.fecha(n);
            c.valores.insert(n, d.isValid() && (fechas_guardadas || d.year() != 1900) ? QVariant(d) : QVariant(QDate()));
            break;
        }
        }
    }
    return c;
}

void registrarCertificado(const Certificado& c)
{
    QHash<QString, const ColumnaCertificado*> por_nombre;
    for (const auto& col : columnas_certificado())
        por_nombre.insert(QLatin1String(col.nombre), &col);
    QVariantList valores;
    for (const QString& n : argumentos_registrar_certificado()) {
        if (n == QLatin1String("cap_carga")) {
            // "Carga" is kept as typed and sent as a number ("0" when blank); a text that is not a
            // number is refused.
            const QString carga = c.texto("cap_carga").trimmed();
            double numero = 0;
            if (!carga.isEmpty() && !leer_numero_regional(carga, numero))
                throw ErrorBD(QStringLiteral("La carga \"") + c.texto("cap_carga") + QStringLiteral("\" no es un número"));
            // The number's own digits, so both back ends keep the same text in the column.
            valores << QString::number(numero, 'g', 15);
        } else if (n == QLatin1String("idmoto") || n == QLatin1String("idcolor")) {
            valores << QString::number(c.entero(n.toLatin1().constData()));
        } else if (n == QLatin1String("fec_vtopol")) {
            // A text holding a date: sent in the database's date form when it reads as one.
            const QString t = c.texto("fec_vtopol").trimmed();
            QDate d = QDate::fromString(t, Qt::ISODate);
            if (!d.isValid())
                d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            valores << (d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : c.texto("fec_vtopol"));
        } else {
            valores << valor_columna(c, *por_nombre.value(n));
        }
    }
    ejecutar_procedimiento_certificados(conexion(), "registrarCertificado", valores);
}

void eliminarCertificado(const QString& id)
{
    ejecutar_procedimiento_certificados(conexion(), "eliminarCertificado", {id});
}

QString aviso_cinta_certificado(VarianteCertificado v, int nro_cinta, bool eliminar)
{
    if (v != VarianteCertificado::Empresa || nro_cinta <= 0)
        return {};
    return QStringLiteral("Este certificado fue procesado, pertenece a la cinta # ") + QString::number(nro_cinta) +
           QStringLiteral(".\r\n") +
           (eliminar ? QStringLiteral("¡¡No puede ser eliminado!!") : QStringLiteral("¡¡No puede ser modificado!!"));
}

QString validar_certificado(VarianteCertificado v, const Certificado& c)
{
    const QString cinta = aviso_cinta_certificado(v, c.entero("nro_cinta"), false);
    if (!cinta.isEmpty())
        return cinta;
    if (v != VarianteCertificado::Empresa)
        return {};
    if (c.entero("plantilla") <= 0)
        return QStringLiteral("Debe especificar un contenedor");
    if (c.entero("idmoto") <= 0)
        return QStringLiteral("Debe especificar un modelo de moto, haga clic en la opción más");
    return {};
}

QString crear_certificado_cc()
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&]() -> QString {
        // The locking read of the series keeps a second workstation from taking the same number
        // until this one is stored (SQLite holds the database's write lock already).
        Recordset rs;
        rs.abrir(c, c.es_mysql() ? QStringLiteral("SELECT MAX(nro_doc) AS n FROM certificado WHERE tipo_doc = 'CC' FOR UPDATE")
                                 : QStringLiteral("SELECT MAX(nro_doc) AS n FROM certificado WHERE tipo_doc = 'CC'"));
        const qlonglong siguiente = (rs.eof() || rs.nulo(QStringLiteral("n")) ? 0 : rs.entero_largo(QStringLiteral("n"))) + 1;
        rs.cerrar();
        const QString id = crear_certificado(QStringLiteral("CC"), siguiente, {});
        if (id.isEmpty())
            throw ErrorBD(QStringLiteral("No se obtuvo el identificador del certificado"));
        return id;
    });
}

void consultarCertificados(const QDate& desde, const QDate& hasta, const QString& texto,
                           const std::function<void(const FilaCertificado&)>& cada)
{
    if (!cabe_en_columnas(texto))  // a text no column can hold finds nothing
        return;
    Recordset rs;
    abrir_procedimiento_certificados(rs, conexion(), "consultarCertificados", {desde, hasta, escapar_like(texto)});
    for (; !rs.eof(); rs.siguiente()) {
        FilaCertificado f;
        f.id = rs.texto(QStringLiteral("id"));
        f.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        f.nro_doc = rs.entero_largo(QStringLiteral("nro_doc"));
        f.nro_cert = rs.texto(QStringLiteral("nro_cert"));
        f.emision = rs.fecha(QStringLiteral("fecha_planilla"));
        const QString rif_comp = rs.texto(QStringLiteral("rif_comp")).trimmed();
        f.rif = rif_comp.isEmpty() || rif_comp == QLatin1String("-") ? rs.texto(QStringLiteral("rif_conc")).trimmed() : rif_comp;
        const QString nom = rs.texto(QStringLiteral("nom_comp")).trimmed();
        f.nombre = nom.isEmpty() ? rs.texto(QStringLiteral("asig_conc")).trimmed() : nom;
        f.serial_niv = rs.texto(QStringLiteral("serial_niv"));
        f.nro_cinta = rs.entero(QStringLiteral("nro_cinta"));
        cada(f);
    }
}

}  // namespace morvel
