#include "sales/documento_json.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <nlohmann/json.hpp>

#include <utility>

#include <cstdlib>

namespace morvel {

namespace {

std::string u8(const QString& s) { return s.toStdString(); }

QString mascara() { return empresa().formato_numero; }

QString monto(double v) { return monto_json(formatear_numero(v, mascara())); }

// A number padded on the left with "0" to ten characters.
QString diez(const QString& numero) {
    if (numero.size() > 10) throw ErrorBD(QStringLiteral("Desbordamiento: el número %1 tiene más de 10 caracteres").arg(numero));
    return numero.rightJustified(10, QLatin1Char('0'));
}

// A quantity as the lines grid shows it.
QString cantidad_texto(double v) { return formatear_decimales(v, 3); }

QString columna_texto(const Recordset& rs, const QString& nombre) {
    return rs.tiene_campo(nombre) ? rs.texto(nombre) : QString();
}

// The type and number of the document json_diccionario() holds (empty before the first build).
std::pair<QString, QString>& clave_diccionario() {
    static std::pair<QString, QString> k;
    return k;
}

bool mismo_numero(const QString& a, const QString& b) {
    bool ka = false, kb = false;
    const qlonglong na = a.toLongLong(&ka), nb = b.toLongLong(&kb);
    return ka && kb ? na == nb : a == b;
}

}  // namespace

nlohmann::ordered_json& json_diccionario() {
    static nlohmann::ordered_json d = nlohmann::ordered_json::object();
    return d;
}

bool json_diccionario_es(const QString& tipo_doc, const QString& numero) {
    const auto& [tipo, num] = clave_diccionario();
    return !tipo.isEmpty() && tipo == tipo_doc.trimmed() && mismo_numero(num, numero.trimmed());
}

QString monto_json(const QString& mostrado) {
    return mostrado == QLatin1String(",00") ? QStringLiteral("0,00") : mostrado;
}

QString armar_json_documento_venta(const CamposDocumentoVenta& c) {
    using nlohmann::ordered_json;
    const AjustesEmpresa& e = empresa();
    ordered_json d = ordered_json::object();
    auto agregar = [&d](const char* clave, ordered_json valor) {
        if (d.contains(clave)) throw ErrorBD(QStringLiteral("La clave %1 ya está en el documento").arg(QString::fromLatin1(clave)));
        d[clave] = std::move(valor);
    };
    const QString fecha = c.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    const QString vence = c.vence.toString(QStringLiteral("dd/MM/yyyy"));
    const qint64 credito = (c.fecha.isValid() && c.vence.isValid()) ? std::llabs(c.fecha.daysTo(c.vence)) : 0;
    agregar("id", "0000000001");
    agregar("codigo", u8(e.empresa_rif));
    agregar("nombre", u8(e.empresa_razon_social));
    agregar("direccion", u8(e.empresa_dir_fiscal));
    agregar("general", u8(e.empresa_telefonos));
    agregar("email", u8(e.empresa_email));
    agregar("notificacion", u8(e.empresa_condicion));
    agregar("cuentas", u8(e.empresa_emp_cuenta));
    agregar("terceros", u8(e.empresa_terceros));
    agregar("fecha", u8(fecha));
    agregar("vence", u8(vence));
    if (c.credito.isNull())
        agregar("credito", credito);
    else
        agregar("credito", u8(c.credito));
    agregar("numero", u8(diez(c.numero)));
    agregar("tipodoc", u8(descripcion_tipo_documento(c.tipo_doc)));
    agregar("numeroa", u8(diez(c.numeroa)));
    agregar("tipodoca", u8(c.tipo_doca));
    agregar("nc", es_tipo_doc_nota_credito(c.tipo_doc));
    agregar("nd", es_tipo_doc_nota_debito(c.tipo_doc));
    agregar("codcli", u8(c.tipo_cliente + QLatin1Char('-') + c.codcli));
    agregar("nomcli", u8(c.nomcli));
    agregar("dircli", u8(c.dircli));
    agregar("envcli", u8(c.envcli));
    QString correo;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT email FROM clientes WHERE tipo = ? AND codigo = ?"), {c.tipo_cliente, c.codcli});
        if (!rs.eof()) correo = rs.texto(QStringLiteral("email"));
    }
    agregar("emacli", u8(correo));
    agregar("comentarios", u8(c.comentarios));
    agregar("subtotal", u8(monto_json(c.subtotal)));
    agregar("pdcto", u8(monto_json(c.pdcto)));
    agregar("dcto", u8(monto_json(c.dcto)));
    agregar("exento", u8(monto_json(c.exento)));
    agregar("baseiva", u8(monto_json(c.baseiva)));
    // a failed lookup of the rate stops the build: the caller reports it
    agregar("piva", leer_porcentaje_iva(QStringLiteral("A"), c.fecha));
    agregar("iva", u8(monto_json(c.iva)));
    agregar("total", u8(monto_json(c.total)));
    agregar("paciente", u8((c.paciente + QLatin1Char(' ') + c.paciente_nombre).trimmed()));
    agregar("medico", u8(c.medico.trimmed()));
    ordered_json detalles = ordered_json::array();
    for (const CamposDocumentoVenta::Linea& l : c.lineas) {
        ordered_json r = ordered_json::object();
        if (l.vacia) {
            for (const char* k : {"codigo", "descripcion", "cantidad", "precio", "tipoiva", "dcto", "subtotal", "iva", "total"})
                r[k] = "";
        } else {
            r["codigo"] = u8(l.codigo);
            r["descripcion"] = u8(l.descripcion);
            r["cantidad"] = u8(l.cantidad);
            r["precio"] = u8(monto(l.precio));
            r["tipoiva"] = u8(l.tipoiva);
            r["dcto"] = u8(monto(l.dcto));
            r["subtotal"] = u8(monto(l.subtotal));
            r["iva"] = u8(monto(l.iva));
            r["total"] = u8(monto(l.total));
        }
        detalles.push_back(std::move(r));
    }
    // A document without lines goes with one empty slot, as the service reads it.
    if (detalles.empty()) detalles.push_back(nullptr);
    agregar("detalles", std::move(detalles));
    json_diccionario() = std::move(d);
    clave_diccionario() = {c.tipo_doc.trimmed(), c.numero.trimmed()};
    return QString::fromStdString(json_diccionario().dump());
}

CamposDocumentoVenta campos_documento_venta(const QString& tipo_doc, const QString& numero) {
    CamposDocumentoVenta c;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.*, cl.razonsocial AS nombre_cliente FROM encventa e LEFT JOIN clientes cl "
                            "ON cl.tipo = e.tipo AND cl.codigo = e.codcli WHERE e.tipo_doc = ? AND e.numero = ?"),
             {tipo_doc, numero});
    if (rs.eof()) throw ErrorBD(QStringLiteral("No se encontró el documento %1 %2").arg(tipo_doc, numero));
    c.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
    c.numero = rs.texto(QStringLiteral("numero"));
    c.tipo_doca = rs.texto(QStringLiteral("tipo_doca"));
    c.numeroa = rs.texto(QStringLiteral("numeroa"));
    if (c.tipo_doca.isEmpty()) c.tipo_doca = c.tipo_doc;
    if (c.numeroa.isEmpty() || c.numeroa == QLatin1String("0")) c.numeroa = c.numero;
    c.fecha = rs.fecha(QStringLiteral("fecha_emision"));
    c.vence = rs.fecha(QStringLiteral("fecha_vence"));
    c.tipo_cliente = rs.texto(QStringLiteral("tipo"));
    c.codcli = rs.texto(QStringLiteral("codcli"));
    c.nomcli = rs.texto(QStringLiteral("nombre_cliente"));
    c.dircli = rs.texto(QStringLiteral("direccion"));
    c.envcli = columna_texto(rs, QStringLiteral("direnvio"));
    c.comentarios = rs.texto(QStringLiteral("comentarios"));
    const QString m = mascara();
    c.pdcto = formatear_numero(rs.tiene_campo(QStringLiteral("porc_dcto")) ? rs.doble(QStringLiteral("porc_dcto")) : 0, m);
    c.dcto = formatear_numero(rs.doble(QStringLiteral("descuento")), m);
    c.exento = formatear_numero(rs.doble(QStringLiteral("texcenta")), m);
    c.baseiva = formatear_numero(rs.doble(QStringLiteral("subtotal")), m);
    c.iva = formatear_numero(rs.doble(QStringLiteral("tiva")), m);
    c.total = formatear_numero(rs.doble(QStringLiteral("total")), m);
    const QString tipo_pac = columna_texto(rs, QStringLiteral("tipo_pac"));
    const QString cod_pac = columna_texto(rs, QStringLiteral("cod_pac"));
    c.paciente = tipo_pac + QLatin1Char(' ') + cod_pac;
    if (!cod_pac.isEmpty()) {
        Recordset p;
        p.abrir(QStringLiteral("SELECT razonsocial FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo_pac, cod_pac});
        c.paciente_nombre = (p.eof() || p.nulo(QStringLiteral("razonsocial"))) ? QStringLiteral("NO TIENE NOMBRE")
                                                                                : p.texto(QStringLiteral("razonsocial"));
    }
    const int medico = rs.tiene_campo(QStringLiteral("medico")) ? rs.entero(QStringLiteral("medico")) : 0;
    if (medico > 0) {
        Recordset md;
        md.abrir(QStringLiteral("SELECT med_des FROM medico WHERE med_id = ?"), {medico});
        if (!md.eof()) c.medico = md.texto(QStringLiteral("med_des"));
    }
    rs.cerrar();

    Recordset r;
    r.abrir(QStringLiteral("SELECT codart, desc_art, cantidad, precio, tipo_iva, dcto, porc_iva FROM renventa "
                           "WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon"),
            {tipo_doc, numero});
    double bruto = 0;
    for (; !r.eof(); r.siguiente()) {
        CamposDocumentoVenta::Linea l;
        l.codigo = r.texto(QStringLiteral("codart"));
        l.descripcion = r.texto(QStringLiteral("desc_art"));
        const double cantidad = r.doble(QStringLiteral("cantidad"));
        l.cantidad = cantidad_texto(cantidad);
        l.precio = r.doble(QStringLiteral("precio"));
        l.tipoiva = r.texto(QStringLiteral("tipo_iva"));
        l.dcto = r.doble(QStringLiteral("dcto"));
        l.subtotal = redondear(cantidad * l.precio * (1 - l.dcto / 100), 2);
        l.iva = redondear(l.subtotal * r.doble(QStringLiteral("porc_iva")) / 100, 2);
        l.total = l.subtotal + l.iva;
        bruto += l.subtotal;
        c.lineas.push_back(l);
    }
    c.subtotal = formatear_numero(bruto, m);
    return c;
}

}  // namespace morvel
