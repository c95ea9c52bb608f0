// Rows the sales and printing tests need: the company settings, clients, articles, a warehouse
// with its sale location, saved sales documents and their lines. Header only: the printing
// tests use it too.
#pragma once

#include "app/consulta_impresion.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

#include <QDate>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

namespace morvel::prueba::ventas {

// The settings and session values of a started company as the tests use them.
inline void preparar_empresa() {
    traspaso() = Traspaso{};
    contexto_menu() = ContextoMenu{};
    AjustesEmpresa& e = empresa();
    e = AjustesEmpresa{};
    e.empresa_rif = QStringLiteral("J-30111222-3");
    e.empresa_razon_social = QStringLiteral("Comercial Tornasol, C.A.");
    e.empresa_dir_fiscal = QStringLiteral("Av. Bolívar, Maracay");
    e.empresa_telefonos = QStringLiteral("Teléfonos 0243-5550000 /  Fax  email ventas@tornasol.ve");
    e.empresa_email = QStringLiteral("ventas@tornasol.ve");
    e.empresa_condicion = QStringLiteral("Contado");
    e.empresa_emp_cuenta = QStringLiteral("Cuenta 0102");
    e.empresa_terceros = QString();
    e.formato_numero = QStringLiteral("###,###.00");
    Sesion& s = sesion();
    s.usuario_nombre = QStringLiteral("ANA PEREZ");
    s.usuario_login = QStringLiteral("ana");
    s.usuario_sede = 0;
    s.usuario_cajero = 0;
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
    s.consulta_impresion_ventas = construir_consulta_impresion_ventas(
        {s.dialecto_top_1, s.dialecto_limit_1, s.dialecto_concat_abre, s.dialecto_concat_separador, s.dialecto_concat_cierra,
         s.dialecto_funcion_si});
}

inline int contar(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

inline QVariant valor(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? QVariant() : rs.campo(0);
}

inline void cliente(const QString& tipo, const QString& codigo, const QString& nombre, const QString& codcli,
                    const QString& email = {}) {
    conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, codcli, email, tel1, direccion) "
                                       "VALUES (?, ?, ?, ?, ?, '0243-1112233', 'Calle 1')"),
                        {tipo, codigo, nombre, codcli, email});
}

inline void articulo(const QString& codigo, const QString& descripcion, const QString& tipoart, double precio,
                     const QString& barra = {}) {
    const int id = contar(QStringLiteral("SELECT MAX(id) FROM articulos")) + 1;
    conexion().ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, codigo_barra, id) "
                                       "VALUES (?, ?, ?, ?, 'A', ?, ?)"),
                        {codigo, descripcion, tipoart, precio, barra.isEmpty() ? QStringLiteral("") : barra, id});
}

// A warehouse with one location for sale; returns its id.
inline int almacen(const QString& nombre) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES (?)"), {nombre});
    const int id = int(c.ultimo_id());
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, ?)"),
               {id});
    return id;
}

struct Venta {
    QString tipo = QStringLiteral("FV");
    int numero = 1;
    QString cliente_tipo = QStringLiteral("V");
    QString cliente = QStringLiteral("12345678");
    QDate emision;
    QDate vence;
    QString status = QStringLiteral("PENDIENTE");
    double subtotal = 0, texcenta = 0, descuento = 0, tiva = 0, total = 0, piva = 16, dolar = 0;
    int numcontrol = 0;
    QString usuario = QStringLiteral("ana");
    QString comentarios;
};

inline void venta(const Venta& v) {
    conexion().ejecutar(
        QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                       "texcenta, descuento, tiva, total, piva, dolar, status, contado, inicial, fecha_islr2, tipo_doca, numeroa, "
                       "usuario, comentarios, direccion) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, "
                       "'Calle 1, Maracay')"),
        {v.tipo, v.numero, v.cliente_tipo, v.cliente, v.numcontrol, v.emision, v.vence.isValid() ? v.vence : v.emision,
         v.subtotal, v.texcenta, v.descuento, v.tiva, v.total, v.piva, v.dolar, v.status, v.emision, v.tipo, v.numero,
         v.usuario, v.comentarios});
}

inline void renglon(const QString& tipo, int numero, const QString& art, const QString& descripcion, double cantidad,
                    double precio, double porc_iva, const QVariant& almacen = {}, double dcto = 0, const QDate& fecha = {}) {
    conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, "
                                       "porc_iva, id_cod_alm, dcto, fecha) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {tipo, numero, art, descripcion, porc_iva == 0 ? QStringLiteral("E") : QStringLiteral("A"), cantidad,
                         precio, porc_iva, almacen, dcto, fecha});
}

// The text of a PDF file (pdftotext of Debian's poppler-utils); empty when it cannot be read.
inline QString texto_pdf(const QString& ruta) {
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty()) return QString();
    QProcess p;
    p.start(programa, {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of a PDF file with the top-left corner of each, in points from the page's corner
// (pdftotext -bbox); empty when it cannot be read.
struct PalabraPdf {
    QString texto;
    double x = 0, y = 0;
};
inline QList<PalabraPdf> palabras_pdf(const QString& ruta) {
    QList<PalabraPdf> r;
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty()) return r;
    QProcess p;
    p.start(programa, {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return r;
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (auto m = palabra.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const auto x = m.next();
        r.append({x.captured(3), x.captured(1).toDouble(), x.captured(2).toDouble()});
    }
    return r;
}

}  // namespace morvel::prueba::ventas
