#include "schema/copia_catalogos.h"

#include "core/db/empresas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QDir>

#include <optional>
#include <utility>
#include <vector>

namespace morvel {

namespace {

const QString kNoTiene = QStringLiteral("No tiene");

// The 24 columns of a document type that the copy takes.
const QStringList kColumnasTipoDoc{
    QStringLiteral("td_tipo"),       QStringLiteral("td_desc"),       QStringLiteral("td_aplica"),
    QStringLiteral("td_venta"),      QStringLiteral("td_fiscal"),     QStringLiteral("td_nro_control"),
    QStringLiteral("td_inventario"), QStringLiteral("td_cc_iva_v"),   QStringLiteral("td_cc_iva_c"),
    QStringLiteral("td_nc"),         QStringLiteral("td_nd"),         QStringLiteral("td_automatico"),
    QStringLiteral("td_tamano"),     QStringLiteral("td_pago"),       QStringLiteral("td_ne"),
    QStringLiteral("mask_control"),  QStringLiteral("mask_factura"),  QStringLiteral("td_uci"),
    QStringLiteral("td_cc_iva_p"),   QStringLiteral("td_cc_iva_nd"),  QStringLiteral("td_op"),
    QStringLiteral("td_nci"),        QStringLiteral("td_di"),         QStringLiteral("td_com")};

const QStringList kColumnasRetencion{
    QStringLiteral("ret_id"),      QStringLiteral("ret_descripcion"), QStringLiteral("ret_porc"),
    QStringLiteral("ret_cc_vta"),  QStringLiteral("ret_cc_cpra"),     QStringLiteral("ret_cod_fiscal"),
    QStringLiteral("ret_min_monto"), QStringLiteral("ret_stndo")};

QString si_no(const QVariant& v)
{
    return a_bandera(v) ? QStringLiteral("SI") : QStringLiteral("NO");
}

// A value as the review list shows it.
QString texto_valor(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return a_fecha(v).toString(QStringLiteral("dd/MM/yyyy"));
    return a_texto(v);
}

// A date column read from either back end (SQLite keeps dates as text), Null kept.
QVariant fecha_columna(const QVariant& v)
{
    if (v.isNull() || a_texto(v).trimmed().isEmpty())
        return QVariant();
    return a_fecha_hora(v);
}

QString lista_columnas(const QStringList& columnas)
{
    return columnas.join(QStringLiteral(", "));
}

QString marcas(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The failure of a copy, with the database's message after the text that names the row.
[[noreturn]] void fallar(const QString& texto, const ErrorBD& e)
{
    throw ErrorBD(texto + QStringLiteral(": ") + e.mensaje(), e.sql(), e.conexion_perdida());
}

void borrar_destino(Conexion& c, const QString& tabla, const QString& que)
{
    try {
        c.ejecutar(QStringLiteral("DELETE FROM ") + tabla);
    } catch (const ErrorBD& e) {
        fallar(QStringLiteral("No se pudieron eliminar ") + que + QStringLiteral(" de esta empresa"), e);
    }
}

bool solo_digitos(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (const QChar ch : t)
        if (!ch.isDigit())
            return false;
    return true;
}

}  // namespace

bool tipo_catalogo_valido(int tipo)
{
    return tipo >= CatalogoPlanCuentas && tipo <= CatalogoTiposDocumento;
}

QString tabla_catalogo(int tipo)
{
    switch (tipo) {
    case CatalogoPlanCuentas: return QStringLiteral("plan_cuentas");
    case CatalogoClientes: return QStringLiteral("clientes");
    case CatalogoProveedores: return QStringLiteral("proveedor");
    case CatalogoRetencionesIslr: return QStringLiteral("ret_islr");
    case CatalogoRetencionesIva: return QStringLiteral("ret_iva");
    case CatalogoIgtf: return QStringLiteral("igtf");
    case CatalogoTasasIva: return QStringLiteral("iva");
    case CatalogoTiposDocumento: return QStringLiteral("tipo_doc");
    default: return QString();
    }
}

QStringList listar_empresas_origen(const QString& palabra)
{
    if (palabra != QLatin1String("PVNM"))
        return listar_empresas(palabra);
    // The server's company databases: the server the session works on (login.txt's server when
    // the session is not on one), with the prefix rule alone.
    QStringList r{kNinguno};
    ParametrosMysql p;
    if (sesion().conexion.es_mysql()) {
        p = sesion().conexion.parametros_mysql();
    } else {
        const std::optional<LineaLogin> linea = leer_login_txt();
        if (!linea)
            return r;
        p.servidor = linea->servidor();
        p.usuario = linea->usuario();
        p.clave = linea->clave();
    }
    p.base_datos.clear();
    Conexion servidor;
    servidor.abrir_mysql(p);
    Recordset rs;
    rs.abrir(servidor, QStringLiteral("SHOW DATABASES"));
    for (; !rs.eof(); rs.siguiente()) {
        const QString nombre = a_texto(rs.campo(0)).toUpper();
        if (nombre.left(3) == QLatin1String("PVN"))
            r << nombre;
    }
    return r;
}

void abrir_conexion_origen(Conexion& origen, const QString& palabra, const QString& empresa)
{
    origen.cerrar();
    if (palabra == QLatin1String("PVNA")) {
        const QString archivo = QDir(carpeta_datos()).filePath(empresa) + QStringLiteral("/dbempresa.db");
        origen.abrir_sqlite(archivo);
        return;
    }
    if (palabra == QLatin1String("PVNM")) {
        ParametrosMysql p;
        if (sesion().conexion.es_mysql()) {
            p = sesion().conexion.parametros_mysql();
        } else {
            const std::optional<LineaLogin> linea = leer_login_txt();
            if (!linea)
                throw ErrorBD(QStringLiteral("No se ha encontrado el archivo ") + ruta_login_txt());
            p.servidor = linea->servidor();
            p.usuario = linea->usuario();
            p.clave = linea->clave();
        }
        p.base_datos = empresa;
        origen.abrir_mysql(p);
        return;
    }
    if (palabra.isEmpty() || palabra == QLatin1String("MySql")) {
        // A MariaDB data source carries no password: the one the station keeps for its server and
        // user is used, else the session's own.
        const QString clave = sesion().conexion.es_mysql() ? sesion().conexion.parametros_mysql().clave : QString();
        abrir_cadena_conexion(origen, QStringLiteral("DSN=") + empresa, clave);
        return;
    }
    throw ErrorBD(QStringLiteral("No se reconoce la forma de abrir la empresa ") + empresa);
}

QStringList encabezados_lista_catalogo()
{
    return {QStringLiteral("Código <> Descripción"),
            QStringLiteral("Descripción"),
            QStringLiteral("Movimientos"),
            QStringLiteral("Estado de Resultado"),
            QStringLiteral("Balance General"),
            QStringLiteral("id"),
            QStringLiteral("Debe"),
            QStringLiteral("Juridico"),
            QStringLiteral("Código Interno")};
}

QList<FilaCatalogo> listar_catalogo_origen(Conexion& origen, int tipo)
{
    QList<FilaCatalogo> filas;
    Recordset rs;
    switch (tipo) {
    case CatalogoPlanCuentas:
        rs.abrir(origen, QStringLiteral("SELECT codigo, descripcion, movimiento, edo_resul, bal_gen, haber FROM plan_cuentas "
                                        "ORDER BY codigo"));
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant codigo = rs.campo(QStringLiteral("codigo"));
            const QVariant descripcion = rs.campo(QStringLiteral("descripcion"));
            const int haber = a_bandera(rs.campo(QStringLiteral("haber"))) ? 1 : 0;
            filas.append({{a_texto(codigo), a_texto(descripcion), si_no(rs.campo(QStringLiteral("movimiento"))),
                           si_no(rs.campo(QStringLiteral("edo_resul"))), si_no(rs.campo(QStringLiteral("bal_gen"))),
                           a_texto(codigo), QString::number(haber)},
                          {codigo, descripcion, a_bandera(rs.campo(QStringLiteral("movimiento"))),
                           a_bandera(rs.campo(QStringLiteral("edo_resul"))), a_bandera(rs.campo(QStringLiteral("bal_gen"))),
                           haber}});
        }
        break;
    case CatalogoClientes:
        rs.abrir(origen, QStringLiteral("SELECT tipo, codigo, nombre, razonsocial, tel1, tel2, direccion, email, juridico, "
                                        "codcli FROM clientes ORDER BY tipo, codigo"));
        for (; !rs.eof(); rs.siguiente()) {
            FilaCatalogo f;
            f.columnas << rs.texto(QStringLiteral("tipo")) + u' ' + rs.texto(QStringLiteral("codigo"));
            for (const char* c : {"nombre", "razonsocial", "tel1", "tel2", "direccion", "email"})
                f.columnas << rs.texto(QString::fromLatin1(c));
            const int juridico = a_bandera(rs.campo(QStringLiteral("juridico"))) ? 1 : 0;
            f.columnas << QString::number(juridico) << rs.texto(QStringLiteral("codcli"));
            for (const char* c : {"tipo", "codigo", "nombre", "razonsocial", "tel1", "tel2", "direccion", "email"})
                f.valores << rs.campo(QString::fromLatin1(c));
            f.valores << juridico << rs.campo(QStringLiteral("codcli"));
            filas.append(f);
        }
        break;
    case CatalogoProveedores:
        rs.abrir(origen, QStringLiteral("SELECT codprov, nombre, tel1, tel2, direccion, email, tipo, codigo FROM proveedor "
                                        "WHERE codigo IS NOT NULL AND codprov IS NOT NULL AND tipo IS NOT NULL "
                                        "ORDER BY tipo, codigo"));
        for (; !rs.eof(); rs.siguiente()) {
            const QString nombre = rs.nulo(QStringLiteral("nombre")) ? kNoTiene : rs.texto(QStringLiteral("nombre"));
            const QString direccion =
                rs.nulo(QStringLiteral("direccion")) ? kNoTiene : rs.texto(QStringLiteral("direccion"));
            FilaCatalogo f;
            f.columnas << rs.texto(QStringLiteral("codprov")) << nombre << rs.texto(QStringLiteral("tel1"))
                       << rs.texto(QStringLiteral("tel2")) << direccion << rs.texto(QStringLiteral("email"))
                       << rs.texto(QStringLiteral("tipo")) << rs.texto(QStringLiteral("codigo"));
            f.valores << rs.campo(QStringLiteral("codprov")) << nombre << rs.campo(QStringLiteral("tel1"))
                      << rs.campo(QStringLiteral("tel2")) << direccion
                      << (rs.nulo(QStringLiteral("email")) ? QVariant(QStringLiteral("")) : rs.campo(QStringLiteral("email")))
                      << rs.campo(QStringLiteral("tipo")) << rs.campo(QStringLiteral("codigo"));
            filas.append(f);
        }
        break;
    case CatalogoRetencionesIslr:
    case CatalogoRetencionesIva:
        rs.abrir(origen, QStringLiteral("SELECT %1 FROM %2 ORDER BY ret_id")
                             .arg(lista_columnas(kColumnasRetencion), tabla_catalogo(tipo)));
        for (; !rs.eof(); rs.siguiente()) {
            FilaCatalogo f;
            for (const QString& c : kColumnasRetencion) {
                f.columnas << texto_valor(rs.campo(c));
                f.valores << rs.campo(c);
            }
            filas.append(f);
        }
        break;
    case CatalogoIgtf:
        rs.abrir(origen, QStringLiteral("SELECT id, descripcion, codfiscal, porc FROM igtf ORDER BY id"));
        for (; !rs.eof(); rs.siguiente()) {
            FilaCatalogo f;
            for (const char* c : {"id", "descripcion", "codfiscal", "porc"}) {
                f.columnas << texto_valor(rs.campo(QString::fromLatin1(c)));
                f.valores << rs.campo(QString::fromLatin1(c));
            }
            filas.append(f);
        }
        break;
    case CatalogoTasasIva:
        rs.abrir(origen, QStringLiteral("SELECT id, tipoiva, fechad, fechah, valor FROM iva ORDER BY id"));
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant desde = fecha_columna(rs.campo(QStringLiteral("fechad")));
            const QVariant hasta = fecha_columna(rs.campo(QStringLiteral("fechah")));
            FilaCatalogo f;
            f.columnas << rs.texto(QStringLiteral("id")) << rs.texto(QStringLiteral("tipoiva")) << texto_valor(desde)
                       << texto_valor(hasta) << rs.texto(QStringLiteral("valor"));
            f.valores << rs.campo(QStringLiteral("id")) << rs.campo(QStringLiteral("tipoiva")) << desde << hasta
                      << rs.campo(QStringLiteral("valor"));
            filas.append(f);
        }
        break;
    case CatalogoTiposDocumento:
        rs.abrir(origen, QStringLiteral("SELECT %1 FROM tipo_doc").arg(lista_columnas(kColumnasTipoDoc)));
        for (; !rs.eof(); rs.siguiente()) {
            FilaCatalogo f;
            f.columnas << rs.texto(QStringLiteral("td_tipo")) << rs.texto(QStringLiteral("td_desc"))
                       << rs.texto(QStringLiteral("mask_factura")) << rs.texto(QStringLiteral("td_cc_iva_v"))
                       << rs.texto(QStringLiteral("td_cc_iva_c"));
            for (const QString& c : kColumnasTipoDoc)
                f.valores << (c == QLatin1String("td_nro_control") ? QVariant(0) : rs.campo(c));
            filas.append(f);
        }
        break;
    default: break;
    }
    return filas;
}

namespace {

// The name of the target's supplier with that identity document (empty when it has none);
// nullopt when there is no such supplier.
std::optional<QString> proveedor_por_identidad(const QString& tipo, const QString& codigo)
{
    Recordset rs;
    rs.abrir(conexion(), QStringLiteral("SELECT nombre FROM proveedor WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    if (rs.eof())
        return std::nullopt;
    return rs.texto(QStringLiteral("nombre"));
}

}  // namespace

QString nombre_proveedor(const QString& tipo, const QString& codigo)
{
    try {
        return proveedor_por_identidad(tipo, codigo).value_or(QString());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return QString();
    }
}

ResultadoCopia copiar_catalogo(int tipo, const QList<FilaCatalogo>& filas, const AvisoCopia& aviso, const AvisoCopia& titulo,
                               QStringList* advertencias)
{
    Conexion& c = conexion();
    const Sesion& s = sesion();
    ResultadoCopia r;
    auto avisar = [&](const QString& t) {
        if (aviso)
            aviso(t);
    };
    Transaccion t(c);
    switch (tipo) {
    case CatalogoPlanCuentas:
        borrar_destino(c, QStringLiteral("plan_cuentas"), QStringLiteral("las cuentas del plan de cuentas"));
        for (const FilaCatalogo& f : filas) {
            const QString codigo = a_texto(f.valores[0]);
            const bool movimiento = f.valores[2].toBool();
            try {
                c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, saldo_ini, edo_resul, "
                                          "bal_gen, saldo_debe, saldo_haber, haber) VALUES (?, ?, ?, 0, ?, ?, 0, 0, ?)"),
                           {f.valores[0], f.valores[1], movimiento ? s.dialecto_verdadero : 0,
                            f.valores[3].toBool() ? s.dialecto_verdadero : 0,
                            f.valores[4].toBool() ? s.dialecto_verdadero : 0, f.valores[5]});
            } catch (const ErrorBD& e) {
                fallar(QStringLiteral("No se pudo copiar la cuenta ") + codigo, e);
            }
            ++r.copiados;
            if (!movimiento)
                continue;
            // The service article of a movement account; an article of that code already there is kept.
            // descuento and foto take no Null and have no default.
            try {
                const QString id = siguiente_codigo_articulo(QString(), QString());
                c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, venta, tipoIva, gruart, precio, "
                                          "cc_venta, cc_compra, id, descuento, foto) "
                                          "VALUES (?, ?, 'Servicio', ?, 'A', '001', 0, ?, ?, ?, 0, '')"),
                           {codigo, nombre_propio(a_texto(f.valores[1])), s.dialecto_verdadero, codigo, codigo,
                            id.toInt()});
                ++r.articulos;
            } catch (const ErrorBD& e) {
                if (!es_clave_duplicada(e) || e.conexion_perdida())
                    fallar(QStringLiteral("No se pudo crear el artículo de servicio de la cuenta ") + codigo, e);
                r.omitidos << QStringLiteral("Ya existe el artículo ") + codigo;
            }
        }
        break;
    case CatalogoClientes: {
        borrar_destino(c, QStringLiteral("clientes"), QStringLiteral("los clientes"));
        for (const FilaCatalogo& f : filas) {
            try {
                c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, tel1, tel2, direccion, "
                                          "email, juridico, nro_casa, codcli) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                           {f.valores[0], f.valores[1], f.valores[2], f.valores[3], f.valores[4], f.valores[5],
                            f.valores[6], f.valores[7], f.valores[8], f.columnas.value(8)});
                ++r.copiados;
            } catch (const ErrorBD& e) {
                if (e.conexion_perdida() || e.conflicto())
                    throw;
                // A row the target refuses (its client is there already) is reported and passed over.
                r.omitidos << QStringLiteral("Ya existe el cliente ") + f.columnas.value(0);
                avisar(r.omitidos.last());
            }
        }
        // Every client of this company is numbered anew, 1, 2, 3 ... in eight digits: the other
        // company's internal codes do not stay.
        std::vector<std::pair<QVariant, QVariant>> claves;
        {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT tipo, codigo FROM clientes ORDER BY tipo, codigo"));
            for (; !rs.eof(); rs.siguiente())
                claves.emplace_back(rs.campo(QStringLiteral("tipo")), rs.campo(QStringLiteral("codigo")));
        }
        qlonglong numero = 0;
        for (const auto& [tipo_cliente, codigo] : claves) {
            const QString codcli = QStringLiteral("%1").arg(++numero, 8, 10, QLatin1Char('0'));
            if (titulo)
                titulo(a_texto(codigo));
            try {
                c.ejecutar(QStringLiteral("UPDATE clientes SET codcli = ? WHERE tipo = ? AND codigo = ?"),
                           {codcli, tipo_cliente, codigo});
            } catch (const ErrorBD& e) {
                fallar(QStringLiteral("No se pudo dar el código interno al cliente ") + a_texto(tipo_cliente) + u' ' +
                           a_texto(codigo),
                       e);
            }
        }
        break;
    }
    case CatalogoProveedores:
        for (const FilaCatalogo& f : filas) {
            const QString tipo_doc = a_texto(f.valores[6]);
            const QString codigo = a_texto(f.valores[7]);
            try {
                // (a supplier that is there without a name is there all the same: it is not added
                // twice). A lookup that fails is told after the copy, and the supplier is added.
                std::optional<QString> existente;
                try {
                    existente = proveedor_por_identidad(tipo_doc, codigo);
                } catch (const ErrorBD& e) {
                    if (e.conexion_perdida() || e.conflicto())
                        throw;
                    if (advertencias)
                        *advertencias << e.mensaje();
                }
                if (existente) {
                    r.omitidos << QStringLiteral("Ya existe el proveedor ") + *existente;
                    avisar(r.omitidos.last());
                    continue;
                }
                insertar_con_numero_libre(
                    [] {
                        const QString n = siguiente_codigo_proveedor();
                        return solo_digitos(n) ? QStringLiteral("%1").arg(n.toLongLong(), 8, 10, QLatin1Char('0')) : n;
                    },
                    [&](const QString& codprov) {
                        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre, tel1, tel2, direccion, email, "
                                                  "tipo, codigo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {codprov, f.valores[1], f.valores[2], f.valores[3], f.valores[4], f.valores[5],
                                    f.valores[6], f.valores[7]});
                    });
            } catch (const ErrorBD& e) {
                fallar(QStringLiteral("No se pudo copiar el proveedor ") + f.columnas.value(1), e);
            }
            ++r.copiados;
        }
        break;
    case CatalogoRetencionesIslr:
    case CatalogoRetencionesIva:
    case CatalogoIgtf: {
        const QStringList columnas = tipo == CatalogoIgtf
                                         ? QStringList{QStringLiteral("id"), QStringLiteral("descripcion"),
                                                       QStringLiteral("codfiscal"), QStringLiteral("porc")}
                                         : kColumnasRetencion;
        const QString mensaje = tipo == CatalogoRetencionesIslr ? QStringLiteral("Ya existe el ISLR ")
                                : tipo == CatalogoRetencionesIva ? QStringLiteral("Ya existe el IVA ")
                                                                 : QStringLiteral("Ya existe el IGTF ");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabla_catalogo(tipo), lista_columnas(columnas), marcas(columnas.size()));
        for (const FilaCatalogo& f : filas) {
            try {
                c.ejecutar(sql, f.valores);
                ++r.copiados;
            } catch (const ErrorBD& e) {
                if (e.conexion_perdida())
                    throw;
                // Adding rows: one the target refuses (its key is there) is reported and passed over.
                r.omitidos << mensaje + f.columnas.value(0);
                avisar(r.omitidos.last());
            }
        }
        break;
    }
    case CatalogoTasasIva: {
        // Every row goes, the dollar rates too, and every listed row comes with its letter, dates
        // and rate (this company numbers them); a row refused is said and passed over.
        borrar_destino(c, QStringLiteral("iva"), QStringLiteral("las tasas de IVA"));
        for (const FilaCatalogo& f : filas) {
            try {
                c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, fechah, valor) VALUES (?, ?, ?, ?)"),
                           {f.valores.value(1), f.valores.value(2), f.valores.value(3), f.valores.value(4)});
                ++r.copiados;
            } catch (const ErrorBD& e) {
                if (e.conexion_perdida())
                    throw;
                r.omitidos << QStringLiteral("Ya existe el IVA ") + f.columnas.value(0);
                avisar(r.omitidos.last());
            }
        }
        break;
    }
    case CatalogoTiposDocumento: {
        // Every type of this company goes (the keys refuse it while a document names one), and
        // the other company's types come as they are, their control numbers at 0.
        borrar_destino(c, QStringLiteral("tipo_doc"), QStringLiteral("los tipos de documento"));
        const QString sql = QStringLiteral("INSERT INTO tipo_doc (%1) VALUES (%2)")
                                .arg(lista_columnas(kColumnasTipoDoc), marcas(kColumnasTipoDoc.size()));
        for (const FilaCatalogo& f : filas) {
            try {
                c.ejecutar(sql, f.valores);
            } catch (const ErrorBD& e) {
                fallar(QStringLiteral("No se pudo copiar el tipo de documento ") + f.columnas.value(0), e);
            }
            ++r.copiados;
        }
        break;
    }
    default: return r;
    }
    t.confirmar();
    return r;
}

}  // namespace morvel
