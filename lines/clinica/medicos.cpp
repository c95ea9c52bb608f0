#include "lines/clinica/medicos.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QApplication>
#include <QPalette>

namespace morvel {

namespace {

// The mask "00000000": a numeric code padded with zeros to eight digits, any other unchanged.
QString ocho_digitos(const QString& codigo)
{
    bool ok = false;
    const qlonglong n = codigo.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) : codigo;
}

}  // namespace

QString siguiente_medico() { return QString::number(maximo_valor_columna(QStringLiteral("med_id"), QStringLiteral("medico")) + 1); }

std::optional<Medico> buscar_medico(int id, const QString& tipo, const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM medico WHERE med_id = ? OR (med_tipo = ? AND med_cod = ?)"), {id, tipo, codigo});
    if (rs.eof())
        return std::nullopt;
    Medico m;
    m.id = rs.entero(QStringLiteral("med_id"));
    m.tipo = rs.texto(QStringLiteral("med_tipo"));
    m.codigo = rs.texto(QStringLiteral("med_cod"));
    m.nombre = rs.texto(QStringLiteral("med_des"));
    m.tel1 = rs.texto(QStringLiteral("med_tel1"));
    m.tel2 = rs.texto(QStringLiteral("med_tel2"));
    m.email = rs.texto(QStringLiteral("med_email"));
    m.direccion = rs.texto(QStringLiteral("med_dir"));
    m.especialidad = rs.entero(QStringLiteral("med_pro"));
    return m;
}

std::vector<Consultorio> consultorios_medico(int id)
{
    std::vector<Consultorio> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT cli_id, cli_des, cli_tel, cli_hora FROM med_cli WHERE cli_med = ?"), {id});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("cli_id")), rs.texto(QStringLiteral("cli_des")), rs.texto(QStringLiteral("cli_tel")),
                     rs.texto(QStringLiteral("cli_hora"))});
    return r;
}

void guardar_medico(Medico& m, std::vector<Consultorio>& consultorios)
{
    Conexion& c = conexion();
    const Medico original = m;
    const std::vector<Consultorio> salas = consultorios;
    unidad_de_trabajo(c, [&] {
        m = original;
        consultorios = salas;
        const QVariantList datos{texto_columna(m.tipo), texto_columna(m.codigo), texto_columna(m.nombre), texto_columna(m.tel1),
                                 texto_columna(m.tel2), texto_columna(m.email), texto_columna(m.direccion), m.especialidad};
        if (m.id > 0) {
            QVariantList v = datos;
            v << m.id;
            c.ejecutar(QStringLiteral("UPDATE medico SET med_tipo = ?, med_cod = ?, med_des = ?, med_tel1 = ?, med_tel2 = ?, "
                                      "med_email = ?, med_dir = ?, med_pro = ? WHERE med_id = ?"),
                       v);
        } else {
            // The highest id read under a lock: two workstations never take the same one.
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT MAX(med_id) AS m FROM medico") +
                            (c.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()));
            m.id = (rs.eof() ? 0 : rs.entero(QStringLiteral("m"))) + 1;
            rs.cerrar();
            QVariantList v{m.id};
            v << datos;
            c.ejecutar(QStringLiteral("INSERT INTO medico (med_id, med_tipo, med_cod, med_des, med_tel1, med_tel2, med_email, "
                                      "med_dir, med_pro) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       v);
        }
        for (Consultorio& s : consultorios) {
            const int n = c.ejecutar(QStringLiteral("UPDATE med_cli SET cli_des = ?, cli_tel = ?, cli_hora = ? WHERE cli_id = ?"),
                                     {texto_columna(s.nombre), texto_columna(s.telefono), texto_columna(s.horario), s.id});
            if (n > 0)
                continue;
            c.ejecutar(QStringLiteral("INSERT INTO med_cli (cli_des, cli_tel, cli_hora, cli_med) VALUES (?, ?, ?, ?)"),
                       {texto_columna(s.nombre), texto_columna(s.telefono), texto_columna(s.horario), m.id});
            s.id = int(c.ultimo_id());
            registrar_auditoria(c, sesion().usuario_nombre, QStringLiteral("Actualizó la consulta de la clinica ") + s.nombre,
                                QString());
        }
    });
}

void eliminar_medico(int id) { conexion().ejecutar(QStringLiteral("DELETE FROM medico WHERE med_id = ?"), {id}); }

void eliminar_consultorio(int id) { conexion().ejecutar(QStringLiteral("DELETE FROM med_cli WHERE cli_id = ?"), {id}); }

bool registrar_medico_cliente(const Medico& m)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo FROM clientes WHERE tipo = ? AND codigo = ?"), {m.tipo, m.codigo});
    if (!rs.eof())
        return false;
    rs.cerrar();
    const QString codcli = ocho_digitos(siguiente_codigo_cliente());
    conexion().ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, tel1, tel2, direccion, email, "
                                       "cod_pro, dircobro, codcli) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {texto_columna(m.tipo), texto_columna(m.codigo), texto_columna(m.nombre), texto_columna(m.nombre), texto_columna(m.tel1),
                         texto_columna(m.tel2), texto_columna(m.direccion), texto_columna(m.email), m.especialidad,
                         texto_columna(m.direccion), codcli});
    return true;
}

bool registrar_medico_proveedor(const Medico& m)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codprov FROM proveedor WHERE tipo = ? AND codigo = ?"), {m.tipo, m.codigo});
    if (!rs.eof())
        return false;
    rs.cerrar();
    const QString codprov = ocho_digitos(siguiente_codigo_proveedor());
    conexion().ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, tel1, tel2, direccion, email, credito) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 15)"),
                        {codprov, texto_columna(m.tipo), texto_columna(m.codigo), texto_columna(m.nombre), texto_columna(m.tel1),
                         texto_columna(m.tel2), texto_columna(m.direccion), texto_columna(m.email)});
    return true;
}

QString ult_pago(const QString& tipo, const QString& numero)
{
    // a read that fails is said and leaves the date empty: the listing goes on
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.fecha FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY e.fecha DESC"),
                 {tipo, numero});
        if (rs.eof())
            return QStringLiteral("-");
        return rs.fecha(QStringLiteral("fecha")).toString(QStringLiteral("dd/MM/yyyy"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return QString();
    }
}

std::vector<DocumentoMedico> documentos_medico(int medico, const QString& tipo_doc)
{
    QString sql = QStringLiteral(
        "SELECT fecha_emision, tipo_doc, numero, status, total, tipo, codcli, "
        "COALESCE(total_islr, 0) + COALESCE(total_islr2, 0) + COALESCE(porc_ret_iva, 0) / 100 * (COALESCE(tiva, 0) + COALESCE(tiva_adi, 0)) "
        "- COALESCE(ret_stndo, 0) AS ret FROM encventa WHERE medico = ?");
    QVariantList v{medico};
    if (!tipo_doc.isEmpty()) {
        sql += QStringLiteral(" AND tipo_doc = ?");
        v << tipo_doc;
    }
    sql += QStringLiteral(" ORDER BY fecha_emision DESC");
    std::vector<DocumentoMedico> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        DocumentoMedico d;
        d.fecha = rs.fecha(QStringLiteral("fecha_emision"));
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.texto(QStringLiteral("numero"));
        d.status = rs.texto(QStringLiteral("status"));
        d.total = rs.doble(QStringLiteral("total"));
        const double ret = rs.doble(QStringLiteral("ret"));
        d.saldo = d.total - (ret + total_cobrado_documento(d.tipo_doc, a_entero(d.numero)));
        d.ultimo_pago = ult_pago(d.tipo_doc, d.numero);
        r.push_back(d);
    }
    return r;
}

void llenar_articulos_medico(Hoja& hoja, int medico, const QString& nombre)
{
    hoja.limpiar();
    hoja.set_filas(5);
    hoja.set_filas_fijas(5);
    hoja.set_columnas(7);
    preparar_encabezado_reporte(hoja, QStringLiteral("Información General ") + nombre, 1, false, 0, 0, 0, 0, false, 2);
    Recordset arts;
    arts.abrir(QStringLiteral("SELECT DISTINCT r.codart, a.descripcion FROM renventa r "
                              "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                              "LEFT JOIN articulos a ON a.codigo = r.codart WHERE e.medico = ?"),
               {medico});
    const QColor claro = QApplication::palette().color(QPalette::Light);
    for (; !arts.eof(); arts.siguiente()) {
        const QString codart = arts.texto(QStringLiteral("codart"));
        agregar_fila_hoja(hoja);
        int f = hoja.filas();
        hoja.escribir_texto(1, f, codart + QLatin1Char(' ') + arts.texto(QStringLiteral("descripcion")));
        hoja.modificar_estilo(1, f, [](EstiloCelda& e) {
            e.negrita = true;
            e.tamano = 12;
        });
        agregar_fila_hoja(hoja);
        f = hoja.filas();
        const QStringList titulos{QStringLiteral("Fecha"),    QStringLiteral("Documento"), QStringLiteral("Cantidad"),
                                  QStringLiteral("Precio"),   QStringLiteral("Sub-total"), QStringLiteral("IVA"),
                                  QStringLiteral("Total")};
        for (int col = 1; col <= 7; ++col) {
            hoja.escribir_texto(col, f, titulos[col - 1]);
            hoja.modificar_estilo(col, f, [&](EstiloCelda& e) {
                e.negrita = true;
                e.color_fondo = claro;
            });
        }
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.fecha, r.precio, r.cantidad, r.tipo_doc, r.numero, r.porc_iva FROM renventa r "
                                "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                "WHERE e.medico = ? AND r.codart = ? ORDER BY r.fecha DESC"),
                 {medico, codart});
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(hoja);
            f = hoja.filas();
            const double cantidad = rs.doble(QStringLiteral("cantidad"));
            const double precio = rs.doble(QStringLiteral("precio"));
            const double iva = rs.doble(QStringLiteral("porc_iva"));
            hoja.escribir_texto(1, f, rs.fecha(QStringLiteral("fecha")).toString(QStringLiteral("dd/MM/yyyy")));
            hoja.escribir_texto(2, f, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
            hoja.escribir_numero(3, f, cantidad);
            hoja.escribir_numero(4, f, precio);
            hoja.escribir_numero(5, f, cantidad * precio);
            hoja.escribir_numero(6, f, iva);
            hoja.escribir_numero(7, f, cantidad * precio * (1 + iva / 100));
        }
        agregar_fila_hoja(hoja);
    }
    bloquear_hoja_reporte(hoja);
}

}  // namespace morvel
