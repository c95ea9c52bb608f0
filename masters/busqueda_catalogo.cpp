#include "masters/busqueda_catalogo.h"

#include "core/db/busqueda_texto.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QRegularExpression>
#include <QStringList>

namespace morvel {

namespace {

// The dialect's joining of parts into one text (a blank between every two parts).
QString unir(const QStringList& partes)
{
    const Sesion& s = sesion();
    return s.dialecto_concat_abre + partes.join(s.dialecto_concat_separador) + s.dialecto_concat_cierra;
}

QString verdadero()
{
    return QString::number(sesion().dialecto_verdadero);
}

// "c1 LIKE ? OR c2 LIKE ? ..." with the pattern of the texts containing `texto` bound per column.
QString contiene(const QStringList& columnas, const QString& texto, QVariantList& valores)
{
    return condicion_like(columnas, patron_contiene(texto), valores);
}

QVariant numero(const QString& texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (ok)
        return n;
    return texto.trimmed().toDouble();
}

enum class Corre { Siempre, Texto, NoBlanco, Numero };

bool corre(Corre c, const QString& t)
{
    switch (c) {
    case Corre::Siempre:
        return true;
    case Corre::Texto:
        return !t.isEmpty();
    case Corre::NoBlanco:
        return !t.trimmed().isEmpty();
    case Corre::Numero:
        return es_numero_busqueda(t);
    }
    return false;
}

}  // namespace

bool es_numero_busqueda(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    return re.match(texto).hasMatch();
}

QString texto_item_busqueda(const QString& codigo, const QString& descripcion, bool ver_codigo)
{
    if (!ver_codigo)
        return descripcion;
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    QString c = codigo;
    if (digitos.match(c).hasMatch() && c.size() < 10)
        c = c.rightJustified(10, QLatin1Char('0'));
    return c + QStringLiteral("  -  ") + descripcion;
}

std::optional<ConsultaBusqueda> consulta_busqueda(const ParametrosBusqueda& p)
{
    const QString& t = p.texto;
    QVariantList v;
    QString sql;
    Corre regla = Corre::Siempre;
    const QString v_ = verdadero();
    const bool num = es_numero_busqueda(t);

    switch (p.tipo) {
    case 0:
    case 31:
        sql = QStringLiteral("SELECT codigo, descripcion, 'xx' AS tipo FROM plan_cuentas WHERE ") +
              contiene({QStringLiteral("codigo"), QStringLiteral("descripcion")}, t, v) +
              QStringLiteral(" AND movimiento = ") + (p.tipo == 0 ? v_ : QStringLiteral("0")) +
              QStringLiteral(" ORDER BY codigo");
        break;
    case 1:
        regla = Corre::Texto;
        sql = QStringLiteral("SELECT codigo, descripcion, 'xx' AS tipo FROM articulos WHERE (") +
              contiene({QStringLiteral("codigo"), QStringLiteral("descripcion"), QStringLiteral("caracteristica"),
                        QStringLiteral("referencias")},
                       t, v) +
              QStringLiteral(" OR codigo_barra = ?)");
        v << t;
        if (!p.incluir_todos)
            sql += QStringLiteral(" AND inactivo = 0");
        sql += QStringLiteral(" ORDER BY codigo");
        break;
    case 2:
    case 24:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT codigo, ") + unir({QStringLiteral("codcli"), QStringLiteral("razonsocial")}) +
              QStringLiteral(" AS descripcion, tipo FROM clientes WHERE ") +
              contiene({QStringLiteral("codcli"), QStringLiteral("codigo"), QStringLiteral("nombre"),
                        QStringLiteral("razonsocial")},
                       t, v) +
              (p.tipo == 2 ? QStringLiteral(" AND inactivo = 0") : QStringLiteral(" AND paciente = ") + v_) +
              QStringLiteral(" ORDER BY codigo");
        break;
    case 3:
        regla = Corre::Texto;
        sql = QStringLiteral("SELECT codprov AS codigo, nombre AS descripcion, tipo FROM proveedor WHERE ") +
              contiene({QStringLiteral("codprov"), QStringLiteral("nombre"), QStringLiteral("codigo")}, t, v) +
              QStringLiteral(" ORDER BY codprov");
        break;
    case 4:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT id_rel AS codigo, descrip_rel AS descripcion, 'xx' AS tipo FROM rel_gto WHERE ");
        if (num) {
            sql += QStringLiteral("id_rel = ?");
            v << numero(t);
        } else {
            sql += contiene({QStringLiteral("descrip_rel")}, t, v);
        }
        break;
    case 5:
        sql = QStringLiteral("SELECT benef_id AS codigo, benef_descrip AS descripcion, 'xx' AS tipo FROM beneficiarios "
                             "WHERE ") +
              contiene({QStringLiteral("benef_descrip")}, t, v);
        break;
    case 6:
    case 11:
        sql = QStringLiteral("SELECT cod_plan AS codigo, descripcion, 'xx' AS tipo FROM plan_finan WHERE ") +
              contiene({QStringLiteral("cod_plan"), QStringLiteral("descripcion")}, t, v) +
              QStringLiteral(" ORDER BY cod_plan");
        break;
    case 7:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT cod_parcela AS codigo, cod_modulo AS descripcion, 'xx' AS tipo FROM parcontrato "
                             "WHERE ") +
              contiene({QStringLiteral("cod_parcela")}, t, v) + QStringLiteral(" ORDER BY cod_parcela");
        break;
    case 8:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT e.numero AS codigo, ") +
              unir({QStringLiteral("e.tipo"), QStringLiteral("e.codcli"), QStringLiteral("'-'"),
                    QStringLiteral("c.razonsocial")}) +
              QStringLiteral(" AS descripcion, e.tipo_doc AS tipo FROM enccontrato e INNER JOIN clientes c "
                             "ON e.tipo = c.tipo AND e.codcli = c.codigo WHERE ") +
              contiene({QStringLiteral("e.numero"), QStringLiteral("c.razonsocial"), QStringLiteral("e.codcli")}, t,
                       v);
        break;
    case 9:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT codigo, nombre AS descripcion, tipo FROM proveedor WHERE ") +
              contiene({QStringLiteral("codprov"), QStringLiteral("nombre")}, t, v) + QStringLiteral(" ORDER BY codigo");
        break;
    case 10:
        sql = QStringLiteral("SELECT id_trabajador AS codigo, ") +
              unir({QStringLiteral("nombre"), QStringLiteral("apellido")}) +
              QStringLiteral(" AS descripcion, 'xx' AS tipo FROM trabajador WHERE ");
        if (!p.incluir_todos)
            sql += QStringLiteral("(cond_laboral IS NULL OR cond_laboral <> 'Liquidado') AND ");
        if (num) {
            sql += QStringLiteral("id_trabajador = ?");
            v << numero(t);
        } else {
            sql += contiene({QStringLiteral("apellido"), QStringLiteral("nombre")}, t, v);
        }
        sql += QStringLiteral(" ORDER BY id_trabajador");
        break;
    case 12:
        sql = QStringLiteral("SELECT nom_dif AS codigo, nom_sol AS descripcion, ser_id AS tipo FROM serv_diarios WHERE ") +
              contiene({QStringLiteral("nom_dif"), QStringLiteral("nom_sol"), QStringLiteral("cod_ctto")}, t, v) +
              QStringLiteral(" ORDER BY ser_id");
        break;
    case 13:
    case 19:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT as_numero AS codigo, as_descripcion AS descripcion, ") +
              (p.tipo == 13 ? QStringLiteral("as_id") : QStringLiteral("as_modulo")) +
              QStringLiteral(" AS tipo FROM enc_asiento WHERE ") +
              contiene({QStringLiteral("as_numero"), QStringLiteral("as_descripcion"), QStringLiteral("as_modulo")}, t,
                       v) +
              (p.tipo == 19 ? QStringLiteral(" AND as_plantilla = ") + v_ : QString()) +
              QStringLiteral(" ORDER BY as_numero");
        break;
    case 14:
        sql = QStringLiteral("SELECT codigo, nombre AS descripcion, tipo FROM vendedores WHERE ") +
              contiene({QStringLiteral("codigo"), QStringLiteral("nombre")}, t, v) + QStringLiteral(" ORDER BY codigo");
        break;
    case 15:
        sql = QStringLiteral("SELECT m.mi_id AS codigo, ") +
              unir({QStringLiteral("a.desc_alm"), QStringLiteral("' / '"), QStringLiteral("m.mi_comentario"),
                    QStringLiteral("'/'"), QStringLiteral("m.mi_tipo_doc"), QStringLiteral("m.mi_nro_fc")}) +
              QStringLiteral(" AS descripcion, m.mi_cod_alm AS tipo FROM enc_mov_inv m INNER JOIN alm_art a "
                             "ON m.mi_cod_alm = a.id_alm WHERE ");
        if (num) {
            sql += QStringLiteral("(m.mi_id = ? OR ") + condicion_like(QStringLiteral("m.mi_nro_fc")) + u')';
            v << numero(t) << patron_contiene(t);
        } else {
            sql += contiene({QStringLiteral("a.desc_alm"), QStringLiteral("m.mi_comentario")}, t, v);
        }
        break;
    case 16:
        sql = QStringLiteral("SELECT t.tar_id AS codigo, ") +
              unir({QStringLiteral("d.des_des"), QStringLiteral("'/'"), QStringLiteral("r.tra_des")}) +
              QStringLiteral(" AS descripcion, t.tar_id AS tipo FROM enctarifa t INNER JOIN destino d ON t.tar_des = "
                             "d.des_id INNER JOIN transporte r ON t.tar_tra = r.tra_id WHERE ") +
              contiene({QStringLiteral("r.tra_des"), QStringLiteral("d.des_des")}, t, v);
        break;
    case 17:
        sql = QStringLiteral("SELECT ded_id AS codigo, ded_des AS descripcion, ded_id AS tipo FROM deduccion WHERE ") +
              contiene({QStringLiteral("ded_des")}, t, v) + QStringLiteral(" ORDER BY ded_id");
        break;
    case 18:
        regla = Corre::Texto;
        sql = QStringLiteral("SELECT r.rut_id AS codigo, ") +
              unir({QStringLiteral("DATE_FORMAT(r.rut_fec,'%d/%m/%Y')"), QStringLiteral("'/'"), QStringLiteral("w.nombre"),
                    QStringLiteral("w.apellido"), QStringLiteral("'/'"), QStringLiteral("d.des_des"), QStringLiteral("'/'"),
                    QStringLiteral("t.tra_des")}) +
              QStringLiteral(" AS descripcion, r.rut_id AS tipo FROM encruta r INNER JOIN trabajador w ON r.rut_emp = "
                             "w.id_trabajador INNER JOIN destino d ON r.rut_des = d.des_id INNER JOIN transporte t ON "
                             "r.rut_tra = t.tra_id WHERE ") +
              contiene({QStringLiteral("t.tra_des"), QStringLiteral("d.des_des"), QStringLiteral("w.nombre"),
                        QStringLiteral("w.apellido")},
                       t, v);
        break;
    case 20:
        sql = QStringLiteral("SELECT m.mi_id AS codigo, ") +
              unir({QStringLiteral("m.mi_comentario"), QStringLiteral("a.desc_alm")}) +
              QStringLiteral(" AS descripcion, m.mi_cod_alm AS tipo FROM enc_mov_inv m INNER JOIN alm_art a "
                             "ON m.mi_cod_alm = a.id_alm WHERE ") +
              contiene({QStringLiteral("a.desc_alm")}, t, v) + QStringLiteral(" AND m.mi_prod = ") + v_;
        break;
    case 21:
    case 29: {
        regla = p.tipo == 21 ? Corre::NoBlanco : Corre::Siempre;
        sql = QStringLiteral("SELECT e.enc_lote AS codigo, ") +
              unir({QStringLiteral("a.descripcion"), QStringLiteral("' / '"), QStringLiteral("e.enc_obser")}) +
              QStringLiteral(" AS descripcion, e.enc_id AS tipo FROM enccomponente e INNER JOIN articulos a "
                             "ON e.enc_art = a.codigo WHERE ");
        if (num)
            sql += contiene({QStringLiteral("e.enc_lote"), QStringLiteral("e.enc_id")}, t, v);
        else
            sql += contiene({QStringLiteral("a.codigo"), QStringLiteral("a.descripcion"), QStringLiteral("e.enc_obser")},
                            t, v);
        if (p.tipo == 29) {
            sql += QStringLiteral(" AND e.enc_art IN (SELECT rc.ren_art FROM rencomponente rc INNER JOIN articulos ar "
                                  "ON rc.ren_art = ar.codigo INNER JOIN orden_prod op ON rc.ren_com = op.op_batch "
                                  "WHERE op.op_seg = ? AND rc.ren_art IN (SELECT enc_art FROM enccomponente))");
            v << p.produccion_lista_indice;
        }
        sql += QStringLiteral(" ORDER BY e.enc_lote");
        break;
    }
    case 22:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT o.op_id AS codigo, ") +
              unir({QStringLiteral("o.op_status"), QStringLiteral("a.descripcion"), QStringLiteral("o.op_obser")}) +
              QStringLiteral(" AS descripcion, 'xx' AS tipo FROM orden_prod o INNER JOIN enccomponente e ON o.op_batch "
                             "= e.enc_id INNER JOIN articulos a ON e.enc_art = a.codigo WHERE ") +
              contiene(num ? QStringList{QStringLiteral("a.codigo"), QStringLiteral("a.descripcion"),
                                         QStringLiteral("o.op_id")}
                           : QStringList{QStringLiteral("a.codigo"), QStringLiteral("a.descripcion")},
                       t, v) +
              QStringLiteral(" ORDER BY o.op_id DESC");
        break;
    case 23:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT med_id AS codigo, ") +
              unir({QStringLiteral("med_tipo"), QStringLiteral("med_cod"), QStringLiteral("med_des")}) +
              QStringLiteral(" AS descripcion, 'xx' AS tipo FROM medico WHERE ") +
              contiene({QStringLiteral("med_cod"), QStringLiteral("med_des")}, t, v) + QStringLiteral(" ORDER BY med_des");
        break;
    case 25:
        sql = QStringLiteral("SELECT v.numero AS codigo, c.razonsocial AS descripcion, v.tipo_doc AS tipo FROM encventa v "
                             "INNER JOIN clientes c ON v.tipo_pac = c.tipo AND v.cod_pac = c.codigo INNER JOIN tipo_doc d "
                             "ON v.tipo_doc = d.td_tipo WHERE v.tipo_pac = ? AND v.cod_pac = ? AND d.td_fiscal = 0");
        v << p.cirugia_paciente.left(1) << p.cirugia_paciente.mid(2).trimmed();
        break;
    case 26:
        regla = Corre::Numero;
        sql = QStringLiteral("SELECT v.numero AS codigo, c.razonsocial AS descripcion, v.tipo_doc AS tipo FROM encventa v "
                             "INNER JOIN clientes c ON v.tipo = c.tipo AND v.codcli = c.codigo INNER JOIN tipo_doc d "
                             "ON v.tipo_doc = d.td_tipo WHERE d.td_op = ") +
              v_ + QStringLiteral(" AND v.numero = ?");
        v << numero(t);
        break;
    case 27:
        regla = Corre::Texto;
        sql = QStringLiteral("SELECT r.rel_desde AS codigo, c.razonsocial AS descripcion, r.rel_id AS tipo FROM enc_relmat r "
                             "INNER JOIN clientes c ON r.rel_tipo = c.tipo AND r.rel_codcli = c.codigo WHERE ");
        if (num) {
            sql += QStringLiteral("r.rel_id = ?");
            v << numero(t);
        } else {
            sql += contiene({QStringLiteral("c.codigo"), QStringLiteral("c.razonsocial")}, t, v);
        }
        sql += QStringLiteral(" ORDER BY r.rel_id");
        break;
    case 28:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT codcli AS codigo, ") + unir({QStringLiteral("codcli"), QStringLiteral("razonsocial")}) +
              QStringLiteral(" AS descripcion, tipo FROM clientes WHERE ") +
              contiene({QStringLiteral("codcli"), QStringLiteral("codigo"), QStringLiteral("nombre"),
                        QStringLiteral("razonsocial")},
                       t, v) +
              QStringLiteral(" ORDER BY codcli");
        break;
    case 30:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT obr_id AS codigo, obr_des AS descripcion, '' AS tipo FROM obras WHERE ") +
              contiene({QStringLiteral("obr_des")}, t, v) + QStringLiteral(" ORDER BY obr_des");
        break;
    case 32:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT af_art AS codigo, ") +
              unir({QStringLiteral("af_art"), QStringLiteral("' / '"), QStringLiteral("af_des")}) +
              QStringLiteral(" AS descripcion, af_gaf AS tipo FROM activo_fijo WHERE ") +
              contiene({QStringLiteral("af_art"), QStringLiteral("af_des")}, t, v) + QStringLiteral(" ORDER BY af_art");
        break;
    case 33:
        regla = Corre::NoBlanco;
        sql = QStringLiteral("SELECT maq_id AS codigo, ") +
              unir({QStringLiteral("maq_cod"), QStringLiteral("' / '"), QStringLiteral("maq_des"), QStringLiteral("' / '"),
                    QStringLiteral("maq_car")}) +
              QStringLiteral(" AS descripcion, maq_cod AS tipo FROM maquinaria WHERE ") +
              contiene({QStringLiteral("maq_cod"), QStringLiteral("maq_des"), QStringLiteral("maq_car")}, t, v) +
              QStringLiteral(" ORDER BY maq_id");
        break;
    case 34:
        sql = QStringLiteral("SELECT m.mi_id AS tipo, m.mi_cod_alm AS codigo, m.mi_fecha, m.mi_comentario, m.mi_batch, "
                             "e.enc_art, e.enc_obser, a.desc_alm FROM enc_mov_inv m INNER JOIN enccomponente e ON "
                             "m.mi_batch = e.enc_id INNER JOIN alm_art a ON m.mi_cod_alm = a.id_alm WHERE m.mi_prod = ") +
              v_ + QStringLiteral(" AND m.mi_tipo_mov = 1 AND ") +
              contiene({QStringLiteral("m.mi_comentario"), QStringLiteral("e.enc_obser"), QStringLiteral("e.enc_art")}, t,
                       v) +
              QStringLiteral(" ORDER BY m.mi_fecha");
        break;
    default:
        return std::nullopt;
    }
    if (!corre(regla, t))
        return std::nullopt;
    return ConsultaBusqueda{sql, v};
}

FilaProduccion fila_produccion(const Recordset& rs)
{
    const QDateTime f = a_fecha_hora(rs.campo(QStringLiteral("mi_fecha")));
    QString fecha = f.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (f.time().isValid() && f.time() != QTime(0, 0))
        fecha += f.time().toString(QStringLiteral(" hh:mm:ss"));
    const QString tipo = rs.texto(QStringLiteral("tipo"));
    const QString art = rs.texto(QStringLiteral("enc_art"));
    const QString obs = rs.texto(QStringLiteral("enc_obser"));
    FilaProduccion r;
    r.texto = QStringList{tipo, rs.texto(QStringLiteral("desc_alm")), fecha, art, obs}.join(QStringLiteral(" / "));
    r.tipo = tipo;
    r.codigo = rs.texto(QStringLiteral("codigo")) + QLatin1Char(';') + art + QLatin1Char(' ') + obs + QLatin1Char(';') +
               rs.texto(QStringLiteral("mi_batch"));
    return r;
}

}  // namespace morvel
