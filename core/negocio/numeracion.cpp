#include "core/negocio/numeracion.h"

#include "core/db/busqueda_texto.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/correlativos.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

namespace morvel {

qlonglong ultimo_numero_documento(const QString& serie, int tipo, bool serie_bloqueada)
{
    // Text numbers are compared as whole numbers (CAST ... AS UNSIGNED reads "00012" as 12 on
    // both back ends), so 9 does not rank above 12.
    QString sql;
    QVariantList valores{serie};
    // The series' row first: a second save of the same series waits here for the first to
    // commit, before either takes the locks of the highest number.
    if (tipo >= 1 && tipo <= 3 && !serie_bloqueada)
        bloquear_serie_documento(serie);
    switch (tipo) {
    case 1:
        sql = QStringLiteral("SELECT MAX(numero) FROM encventa WHERE tipo_doc = ?");
        break;
    case 2:
        sql = QStringLiteral("SELECT MAX(CAST(numero AS UNSIGNED)) FROM enccompra WHERE tipo_doc = ?");
        break;
    case 3:
        sql = QStringLiteral("SELECT MAX(CAST(num_fact AS UNSIGNED)) FROM encventa WHERE tipo_doc = ?");
        break;
    case 4:
        sql = QStringLiteral("SELECT MAX(cno_id) FROM cnotas");
        valores.clear();
        break;
    default:
        return 0;
    }
    // A save that retries a number another workstation took reads again inside its
    // transaction: on MariaDB only a locking read sees the number just committed.
    return a_entero_largo(valor_consulta(sql + bloqueo_lectura(), valores));
}

QString descripcion_articulo(const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion, tipoiva FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof())
        return {};
    traspaso().campo_presupuesto = rs.texto(QStringLiteral("tipoiva"));
    return rs.texto(QStringLiteral("descripcion"));
}

QVariant centro_costo_departamento(int departamento)
{
    return valor_consulta(QStringLiteral("SELECT dpt_cc FROM dpto WHERE dpt_id = ?"), {departamento});
}

double total_adicionales_contrato(const QString& tipo_contrato, const QString& numero_contrato)
{
    try {
        // Additional persons of the contract with no service rendered to them under it.
        Recordset personas;
        personas.abrir(QStringLiteral(
                           "SELECT a.edad FROM autcontrato a WHERE a.tipo_doc = ? AND a.numero = ? AND a.adicional <> 0 "
                           "AND NOT EXISTS (SELECT 1 FROM serv_diarios s WHERE s.tipo_dif = a.tipo AND s.cod_dif = a.codcli "
                           "AND s.tipo_ctto = a.tipo_doc AND s.cod_ctto = a.numero)"),
                       {tipo_contrato, numero_contrato});
        double total = 0;
        for (; !personas.eof(); personas.siguiente()) {
            // The smallest bracket that covers the age.
            Recordset tramo;
            tramo.abrir(sesion().primera_fila(QStringLiteral(
                            "monto FROM adiccontrato WHERE tipo_doc = ? AND numero = ? AND hasta >= ? ORDER BY hasta, monto")),
                        {tipo_contrato, numero_contrato, personas.campo(QStringLiteral("edad"))});
            if (!tramo.eof())
                total += tramo.doble(QStringLiteral("monto"));
        }
        return total;
    } catch (const ErrorBD& e) {
        mostrar_advertencia({}, e.mensaje());
        return 0;
    }
}

void buscar_trabajador_por_texto(const QVariant& texto)
{
    const QString escrito = a_texto(texto);
    const QString t = escrito.trimmed();
    if (es_numerico(t)) {
        traspaso().trabajador_id = a_entero(
            valor_consulta(QStringLiteral("SELECT id_trabajador FROM trabajador WHERE id_trabajador = ?"), {a_numero(t)}));
        return;
    }
    // the text as typed up to its first blank: one typed with a blank first gives an empty part,
    // which every worker holds
    const QString palabra = escrito.section(QLatin1Char(' '), 0, 0);
    QVariantList v;
    const QString donde = condicion_like({QStringLiteral("nombre"), QStringLiteral("apellido")}, patron_contiene(palabra), v);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id_trabajador FROM trabajador WHERE ") + donde, v, true);
    traspaso().trabajador_id = rs.cantidad_filas() == 1 ? rs.entero(QStringLiteral("id_trabajador")) : 0;
}

bool verificar_movimiento_ingreso_repetido(const QString& numero, const QString& cuenta, const QString& /*concepto*/)
{
    QString texto;
    try {
        Recordset rs;
        rs.abrir(sesion().primera_fila(QStringLiteral(
                     "fecha, beneficiario, concepto FROM enc_cxc WHERE banco = ? AND nro_mov = ?")),
                 {cuenta, numero});
        if (rs.eof())
            return false;
        texto = QStringLiteral("Ya existe un Movimiento de número ") + numero + QStringLiteral(" registrado, de fecha ") +
                rs.fecha(QStringLiteral("fecha")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" beneficiario ") +
                rs.texto(QStringLiteral("beneficiario")) + QStringLiteral("  concepto ") + rs.texto(QStringLiteral("concepto")) +
                QStringLiteral(" ¿Desea Continuar?");
    } catch (const ErrorBD&) {
        // The check could not be made: nothing is asked and the save goes on.
        return false;
    }
    return !preguntar(texto);
}

QString email_cliente(const QString& tipo, const QString& codigo)
{
    return a_texto(valor_consulta(QStringLiteral("SELECT email FROM clientes WHERE codigo = ? AND tipo = ?"), {codigo, tipo}));
}

QString email_proveedor(const QString& codprov)
{
    return a_texto(valor_consulta(QStringLiteral("SELECT email FROM proveedor WHERE codprov = ?"), {codprov}));
}

QString email_vendedor()
{
    const QString clave = sesion().usuario_tipo_codigo;
    return a_texto(valor_consulta(QStringLiteral("SELECT email FROM vendedores WHERE tipo = ? AND codigo = ?"),
                                {clave.section(QLatin1Char(';'), 0, 0), clave.section(QLatin1Char(';'), 1, 1)}));
}

double total_abonado_obra(int obra)
{
    try {
        return doble_consulta(QStringLiteral("SELECT SUM(r.monto) FROM ren_cxc r INNER JOIN enc_cxc e ON e.id_mov = r.id_mov "
                                             "WHERE e.id_obr = ?"),
                              {obra > 0 ? obra : -1});
    } catch (const ErrorBD&) {
        return 0;
    }
}

}  // namespace morvel
